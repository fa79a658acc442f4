#pragma once
// The end of a level and its money pickups, as the level file gives them:
//   "endGame": { "percent": p }
//       where the end-game start stands. Required in a level without a finish, refused in one with a
//       finish (a level ends one way). It must stand on straight track along +z at x = 0 that runs on to
//       the track's end 3 to 10 m later (the runner stops there, in front of the head), and after every
//       other object of the level.
//   "money": [ { "percent": p, "offset": x, "count": n } ]                               (optional)
//       rows of n pickups (1 to 50) along the track from percent p, kMoneyRowSpacing apart, x metres to
//       the side of the track (|x| <= 4); a row must end on the track.
#include <optional>
#include <vector>

namespace content {

inline constexpr double kEndGameMinRunOut = 3.0;  // metres of track past the end-game start
inline constexpr double kEndGameMaxRunOut = 10.0;
inline constexpr float kMoneyRowSpacing = 1.0f / 1.5f;  // metres, as a drop lays them
inline constexpr int kMoneyRowMaxCount = 50;
inline constexpr float kMoneyMaxOffset = 4.0f;

struct EndGameLayout {
    double percent = 0.0;
};

struct MoneyRow {
    double percent = 0.0;
    float offset = 0.0f;
    int count = 1;
};

}  // namespace content
