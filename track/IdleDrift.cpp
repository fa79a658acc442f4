/*
 * Maps a direction number to an end offset and a one-way time, and runs such a leg as an endless
 * tween. The leg is written only when DriftLegFor returns true, so a caller must check the result
 * before using it.
 */
#include "track/IdleDrift.h"

#include <stdexcept>

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kSidewaysDistance = 1.5f;
constexpr float kSidewaysDuration = 3.0f;
}  // namespace

bool DriftLegFor(int direction, DriftLeg lengthwise, DriftLeg& leg) {
    switch (direction) {
        case 0:
            return false;
        case 1:
            leg = {{-kSidewaysDistance, 0, 0}, kSidewaysDuration};
            return true;
        case 2:
            leg = {{kSidewaysDistance, 0, 0}, kSidewaysDuration};
            return true;
        case 3:
            // Only z is taken from the lengthwise offset: z = 5 gives +5 here and -5 for direction
            // 4.
            leg = {{0, 0, lengthwise.offset.z}, lengthwise.duration};
            return true;
        case 4:
            leg = {{0, 0, -lengthwise.offset.z}, lengthwise.duration};
            return true;
        default:
            throw std::out_of_range("Direction");
    }
}

void StartIdleDrift(engine::Transform* transform, const DriftLeg& leg, const std::string& tweenId) {
    // The end point is fixed from the position at this call.
    engine::Tween::Move(transform, transform->position() + leg.offset, leg.duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(tweenId);
}
