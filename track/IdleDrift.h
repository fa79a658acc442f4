#pragma once
// The endless to-and-fro drift of gates and noodle obstacles: from where the object stands, to an end
// offset along the world's axes and back, InOutSine, as yoyo loops.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

struct DriftLeg {
    engine::Vector3 offset;  // world units, from the start position
    float duration = 0.0f;   // seconds, one way
};

// Sideways legs are 1.5 units over 3 s; `lengthwise` is the forward/backward leg. `direction` is the
// component's enumeration value (0 stay, 1 left, 2 right, 3 forward, 4 backward); none for stay. Any other
// value throws std::out_of_range naming "Direction".
bool DriftLegFor(int direction, DriftLeg lengthwise, DriftLeg& leg);

void StartIdleDrift(engine::Transform* transform, const DriftLeg& leg, const std::string& tweenId);
