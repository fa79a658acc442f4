/*
 * Converts eases to and from their names through one table indexed by the enum's value.
 */
#include "engine/tween/Ease.h"

#include <array>

namespace engine {

namespace {
// The order must match the Ease enum exactly, or names would silently select other curves.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
}  // namespace

// The match is exact, including case.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    // A value outside the enum gives an empty name instead of reading past the table.
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
