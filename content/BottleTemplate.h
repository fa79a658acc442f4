#pragma once
// The noodle bottle, as a template (inactive until SpawnBottle gives it its drift):
//   Bottle      NoodleObstacle, ObstacleEvents and its parts; a trigger box kBottleWidth wide, 1.4 high
//     Visuals   what shakes and punches
//       Look    "Bottle": the glass filled along y by "_Rope_Pos", and its cap
//     Value     the count label
#include "content/TrackObjects.h"
#include "engine/math/Vector3.h"
#include "engine/object/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kBottleTemplate = "NoodleBottle";
inline constexpr float kBottleHeight = 1.4f;

const engine::Template& BottleTemplate();

engine::GameObject* SpawnBottle(const BottlePlacement& bottle, engine::Vector3 position,
                                engine::Transform* parent);

}  // namespace content
