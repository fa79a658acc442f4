/*
 * Converts dates and numbers to and from fixed text forms. The two date formats have fixed widths:
 * parsing checks length and separators, reads the fields with Digits, then rejects impossible
 * dates and times by returning nullopt. FormatFixed rounds on decimal digits rather than in binary
 * arithmetic, and hands infinities and NaN to FormatGeneral, which otherwise writes the shortest
 * text that reads back as the same double.
 */
#include "engine/sdk/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    // Written only once every character has passed, so a failed read leaves out unset and callers
    // must test the result first.
    out = v;
    return true;
}
}  // namespace

std::string Culture::FormatDateTime(LocalDateTime t) {
    using namespace std::chrono;
    // floor rounds towards the past, so times before 1970 work too: one second before the epoch
    // gives the day before and 23:59:59, not a negative time.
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
    // ymd.ok() knows month lengths and leap years, so 02/30 fails. Year 0 is valid to chrono and
    // needs its own test; a leap second written as 60 is refused.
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
    // The count since the epoch is carried over as it stands; no zone offset is added here.
    return UtcDateTime(MakeLocalDateTime(y, mo, d, h, mi, se).time_since_epoch());
}

// Works in place on the printed digits: a label that shows a rolling count formats every frame.
std::string Culture::FormatFixed(double value, int decimals) {
    // These print without a decimal point, which the search below depends on.
    if (!std::isfinite(value)) return FormatGeneral(value);
    constexpr int kPrinted = 80;  // fraction digits printed
    decimals = std::clamp(decimals, 0, kPrinted);
    // glibc prints the exact binary value; round that decimal expansion half away from zero ourselves.
    char printed[512];
    // The sign is left off and added at the end. The largest double has 309 whole digits, so with
    // the point and 80 decimals it takes 390 characters and fits.
    const int length = std::snprintf(printed, sizeof printed, "%.80f", std::fabs(value));
    const int point = static_cast<int>(std::strchr(printed, '.') - printed);
    const char* frac = printed + point + 1;
    // The first dropped digit decides: 2.5 with 0 decimals gives 3, while 1.005 with 2 gives 1.00
    // because its stored value is slightly below 1.005. With all 80 decimals kept there is no
    // dropped digit to read.
    const bool roundUp = decimals < length - point - 1 && frac[decimals] >= '5';
    // digits[1..]: the whole part and the kept fraction; digits[0] takes a carry out of the top.
    char digits[512];
    int count = 0;
    digits[count++] = '0';
    for (int i = 0; i < point; ++i) digits[count++] = printed[i];
    for (int i = 0; i < decimals; ++i) digits[count++] = frac[i];
    if (roundUp) {
        // The carry runs left through nines: 9.96 with 1 decimal starts as 099, becomes 100, and
        // is written as 10.0 because digits[0] is now in use.
        for (int i = count - 1; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    }
    const int first = digits[0] == '0' ? 1 : 0;
    const bool allZero = std::all_of(digits + first, digits + count, [](char c) { return c == '0'; });
    char out[520];
    int n = 0;
    // A value that rounds to zero loses its sign: -0.04 with 1 decimal gives 0.0.
    if (std::signbit(value) && !allZero) out[n++] = '-';
    const int wholeEnd = count - decimals;
    for (int i = first; i < wholeEnd; ++i) out[n++] = digits[i];
    if (decimals > 0) {
        out[n++] = kDecimalSeparator;
        for (int i = wholeEnd; i < count; ++i) out[n++] = digits[i];
    }
    return std::string(out, static_cast<size_t>(n));
}

std::string Culture::FormatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminator, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}

}  // namespace engine::sdk
