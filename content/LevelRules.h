#pragma once
// Checks the level file's readers share. Each fails at the JSON value it is given, so the error names the
// file, the place and the reason.
#include <initializer_list>
#include <string>
#include <utility>

#include "content/JsonReader.h"

namespace engine {
class Spline;
}

namespace content {

// A number as the errors print it.
std::string NumberText(double v);
// A finite number in [lo, hi], or in (lo, hi] when `loOpen`.
double NumberIn(const JsonValue& v, double lo, double hi, bool loOpen = false);
// The same as a float.
inline float FloatIn(const JsonValue& v, double lo, double hi, bool loOpen = false) {
    return static_cast<float>(NumberIn(v, lo, hi, loOpen));
}
// The value a string names among `names`; `what` says what kind of name it is in the error.
template <class Enum>
Enum Choice(const JsonValue& v, const char* what, std::initializer_list<std::pair<const char*, Enum>> names) {
    const std::string name = v.String();
    for (const auto& [n, value] : names)
        if (name == n) return value;
    v.Fail(std::string("unknown ") + what + " \"" + name + "\"");
}
// A percent along the track: 0 to 1.
double Percent(const JsonValue& v);
// Projectiles fly along world +z, the conveyor lane runs along world z at x = -2.15 and the end-game head
// follows the runner's x: where track objects, conveyors and the end game stand, the track must run
// straight along +z at x = 0, y = 0. Checks it from `from` to `to` every half metre; `needs` says who
// needs it in the error ("track objects", "the end game").
void RequireStraightAlongZ(const JsonValue& at, const engine::Spline& spline, double from, double to,
                           const std::string& needs);

}  // namespace content
