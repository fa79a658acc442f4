#pragma once
// Tells a character controller that its head hit something: the mover on the same object reports each
// contact it resolves, and one whose normal points down within `ceilingAngleLimit` of straight down counts
// as a ceiling until the flags are reset.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class CeilingDetector : public Component {
  public:
    float ceilingAngleLimit = 10.0f;  // degrees from straight down

    bool HitCeiling() const { return ceilingWasHit_; }
    void ResetFlags() { ceilingWasHit_ = false; }
    // A contact that pushed the body along `normal`, for a body whose up is `up`.
    void ReportContact(Vector3 normal, Vector3 up) {
        if (Vector3::Angle(normal, -up) < ceilingAngleLimit) ceilingWasHit_ = true;
    }

  private:
    bool ceilingWasHit_ = false;
};

}  // namespace engine
