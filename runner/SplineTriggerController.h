#pragma once
// Handlers for the track's trigger points. Each finds the runner above the follower that crossed the point
// and ignores followers without one.
#include "engine/object/Component.h"

namespace engine {
class SplineFollower;
}

namespace Orv::SplineMovementSystem {

class SplineTriggerController : public engine::Component {
  public:
    void OnEnterSlideArea(engine::SplineFollower* user);
    void OnExitSlideArea(engine::SplineFollower* user);
    void OnFinishTriggered(engine::SplineFollower* user);
};

}  // namespace Orv::SplineMovementSystem
