#include "engine/sdk/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::sdk {

namespace {
// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view s, size_t pos, size_t width, int& out) {
    if (pos + width > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}
}  // namespace

std::string Culture::FormatDateTime(LocalDateTime t) {
    using namespace std::chrono;
    auto day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss<seconds> hms{floor<seconds>(t - day)};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<LocalDateTime> Culture::ParseDateTime(std::string_view s) {
    // MM/dd/yyyy HH:mm:ss
    if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    int mo, d, y, h, mi, se;
    if (!Digits(s, 0, 2, mo) || !Digits(s, 3, 2, d) || !Digits(s, 6, 4, y) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || se > 59) return std::nullopt;
    return MakeLocalDateTime(y, mo, d, h, mi, se);
}

std::string Culture::FormatUtcStamp(UtcDateTime t) {
    using namespace std::chrono;
    auto day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss<seconds> hms{floor<seconds>(t - day)};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<UtcDateTime> Culture::ParseUtcStamp(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
        s[19] != 'Z')
        return std::nullopt;
    int y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || se > 59) return std::nullopt;
    return UtcDateTime(MakeLocalDateTime(y, mo, d, h, mi, se).time_since_epoch());
}

std::string Culture::FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatGeneral(value);
    if (decimals < 0) decimals = 0;
    // glibc prints the exact binary value; round that decimal expansion half away from zero ourselves.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.80f", std::fabs(value));
    std::string s = buf;
    size_t point = s.find('.');
    std::string whole = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    bool roundUp = frac[static_cast<size_t>(decimals)] >= '5';
    std::string digits = whole + frac.substr(0, static_cast<size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    size_t wholeLen = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, wholeLen);
    if (decimals > 0) out += kDecimalSeparator + digits.substr(wholeLen);
    bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !allZero) out.insert(out.begin(), '-');
    return out;
}

std::string Culture::FormatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace engine::sdk
