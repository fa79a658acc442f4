#pragma once
// The multiplier scale as it stands in a level, built under `parent` at `localPosition`, its boards
// facing -x (where the end-game camera looks from):
//   MultiplierScale
//     Spine            the column behind the boards
//     Mark0 .. Mark25  EndGameMultiplier on a trigger; its label "x<k>" with the board behind it, which
//                      grows and lights with the label
//     Meter            EndGameMeter: the arrow, with a kinematic body and the collider the marks detect,
//                      waiting below the first mark
// Mark k stands kMarkStep higher than mark k - 1, level with the head's strands at multiplier k.
namespace engine {
class Transform;
struct Vector3;
}  // namespace engine
class EndGameMeter;

namespace content {

inline constexpr int kMultiplierMarks = 26;
inline constexpr float kMarkStep = 0.17f;  // metres between marks

EndGameMeter* BuildMultiplierScale(engine::Transform* parent, const engine::Vector3& localPosition,
                                   float firstMarkHeight);

}  // namespace content
