/*
 * Parses JSON in two passes, so that a document nested too deeply is refused before any of it is
 * built. The Scanner runs first and stops at the first syntax error or the first bracket past the
 * limit, keeping the place and reason. Only text that passes is parsed into a document, and
 * failures of the library in either pass are turned into DataError.
 */
#include "engine/io/JsonText.h"

#include "engine/io/DataError.h"

namespace engine::io {

namespace {

// "[json.exception.out_of_range.406] number overflow parsing '1e400'" -> "number overflow parsing '1e400'"
std::string Reason(const std::exception& e) {
    // The library's bracketed prefix is dropped; text without one is kept whole.
    std::string text = e.what();
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

// The byte (counted from 1, as the JSON library counts) of the first bracket past the depth limit.
std::size_t TooDeepAt(std::string_view text) {
    // The scanner's start callbacks are given no position, so the text is walked again to find it.
    // With 65 opening brackets in a row and a limit of 64, the result is 65.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings do not count. A backslash skips the character after it, so an
        // escaped quote does not end the string.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

// A first pass that builds nothing: it finds where the text stops being JSON we take, and why.
class Scanner final : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::string place = "$";
    std::string reason;
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Also called for numbers out of range, not just bad syntax. Returning false makes sax_parse
    // fail.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        place = "byte " + std::to_string(position);
        reason = "malformed JSON: " + Reason(ex);
        return false;
    }

  private:
    // Level 64 is accepted and the 65th stops the scan. Objects and arrays share the one counter.
    bool Enter() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep = true;
        reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    std::size_t depth_ = 0;
};

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& file) {
    Scanner scan;
    if (!nlohmann::json::sax_parse(text, &scan)) {
        // Only the depth case needs its place worked out; parse_error has already set the byte for
        // the others.
        if (scan.tooDeep) scan.place = "byte " + std::to_string(TooDeepAt(text));
        throw DataError(file, scan.place, scan.reason);
    }
    // Catches what the library may still throw while building the document; no byte is at hand
    // then, so the place is the root.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file, "$", "malformed JSON: " + Reason(e));
    }
}

}  // namespace engine::io
