#pragma once
// Builds the end of a level from its layout: its money rows (MoneyTemplates.h) and, unless it ends at a
// finish, the end game. The set stands in the frame of the track's end, where the runner stops (x = 0,
// +z running on), with the end-game camera looking at the runner from -x:
//   EndGameStart      the trigger across the track and the conveyor lane, at the "endGame" percent
//   EndGameStage      the floor past the track's end
//   EndGameHeadSpot   the head's parent, kHeadSpotZ from the end at ground level; the head waits further
//                     on facing the runner, and on the end game comes to (0, 0, 3) in front of the runner
//                     and turns to face the camera (EndGameHeadParts.h)
//   MultiplierScale   the marks and the meter beside the runner, right of it as the camera sees it
//   EndGameController, EndGameMoney
namespace engine {
class Transform;
}

namespace content {

struct BuiltTrack;
struct LevelLayout;

inline constexpr float kEndGameStartWidth = 7.0f;  // takes in the conveyor lane at x = -2.15
inline constexpr float kHeadSpotZ = -1.0f;
inline constexpr float kHeadWaitZ = 5.5f;  // in the spot's space: 4.5 m past the track's end
inline constexpr float kScaleX = 3.0f;     // clear of the runner's steering
inline constexpr float kScaleZ = -1.5f;

void BuildEndGame(const LevelLayout& layout, const BuiltTrack& track, engine::Transform* parent);

}  // namespace content
