#pragma once
// The conveyor lane of a level and its platforms:
//   ConveyorLane      MachinePlatformCreator; one mesh for every span of the lane along world z at
//                     MachinePlatformCreator::LANE_X: the frame (submesh 0) and the belt (submesh 1, whose
//                     texture v runs kBeltMetresPerV metres a unit, so the belt's scroll moves it along z)
//   "MachinePlatform" template: MachinePlatform, a kinematic body and a trigger box, facing +z, a tray
#include <vector>

#include "content/TrackObjects.h"
#include "engine/object/Template.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kPlatformTemplate = "MachinePlatform";
inline constexpr float kBeltMetresPerV = 2.0f;
inline constexpr float kLaneWidth = 1.0f;

const engine::Template& PlatformTemplate();

engine::GameObject* BuildConveyor(const std::vector<ConveyorLane>& lanes, const engine::Spline& track,
                                  engine::Transform* parent);

}  // namespace content
