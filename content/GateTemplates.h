#pragma once
// The two gates, as templates (both start inactive: SpawnGate gives them their data first):
//   FireRateGate / ShootRangeGate   the gate class, GateEvents, GateUI, GateVisuals, GateTween, GateEffect;
//                                   a trigger box kGateWidth x kGateHeight x kGateDepth standing on its foot
//     Panel    "GatePanel", its gradient material red or green by the value's sign
//     Side     the two posts (red or green set)
//     Name     the caption, "FIRE RATE" or "RANGE"
//     Value    the value, "+3", "0", "-2"
// and "GateSplash", the particle burst of a projectile hit.
#include "content/TrackObjects.h"
#include "engine/math/Vector3.h"
#include "engine/object/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kFireRateGateTemplate = "FireRateGate";
inline constexpr const char* kShootRangeGateTemplate = "ShootRangeGate";
inline constexpr const char* kGateSplashTemplate = "GateSplash";

const engine::Template& GateTemplate(GateStat stat);
const engine::Template& GateSplashTemplate();

// A gate standing at `position` with the level's value and drift.
engine::GameObject* SpawnGate(const GatePlacement& gate, engine::Vector3 position, engine::Transform* parent);

}  // namespace content
