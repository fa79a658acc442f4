#pragma once
// Builds a level's track objects along its track: the conveyor lane (with the platform creator), the
// gates, the bottles and the machines with their walls.
#include "content/TrackObjects.h"

namespace engine {
class Spline;
class Transform;
}  // namespace engine

namespace content {

void BuildTrackObjects(const TrackObjects& objects, const engine::Spline& track, engine::Transform* parent);

}  // namespace content
