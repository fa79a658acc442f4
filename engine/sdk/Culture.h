#pragma once
// The culture the game formats dates and numbers in. It is always the invariant culture, so a save file
// written on one device reads on any other: dates as "MM/dd/yyyy HH:mm:ss", a point as decimal separator.
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/LocalClock.h"

namespace engine::sdk {

struct Culture {
    static constexpr char kDecimalSeparator = '.';

    // "MM/dd/yyyy HH:mm:ss"; the fraction of a second is dropped.
    static std::string FormatDateTime(LocalDateTime t);
    // Accepts exactly the form above with valid ranges; nullopt otherwise.
    static std::optional<LocalDateTime> ParseDateTime(std::string_view text);

    // A moment in UTC whatever the culture: "yyyy-MM-ddTHH:mm:ssZ" (ISO 8601); the fraction is dropped.
    static std::string FormatUtcStamp(UtcDateTime t);
    // Accepts exactly the form above with valid ranges; nullopt otherwise.
    static std::optional<UtcDateTime> ParseUtcStamp(std::string_view text);

    // Fixed-point with `decimals` digits, rounding the exact value half away from zero ("F2").
    static std::string FormatFixed(double value, int decimals);
    // The shortest text that reads back as the same value ("1234", "12.5", "1e+20").
    static std::string FormatGeneral(double value);
};

}  // namespace engine::sdk
