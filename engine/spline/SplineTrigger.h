#pragma once
#include <string>

#include "engine/event/Event.h"

namespace engine {

class SplineFollower;

// Which way a follower must cross a trigger point for it to fire.
enum class SplineDirection { Forward, Backward };
enum class SplineTriggerDirection { Forward, Backward, Both };

// A point of a spline that raises `onCross` with the follower that passed it.
struct SplineTrigger {
    std::string name;
    double percent = 0.0;
    SplineTriggerDirection direction = SplineTriggerDirection::Forward;
    bool enabled = true;
    Event<SplineFollower*> onCross;

    // True when a move from `from` to `to` passes this point in a direction it listens to. A follower that
    // comes to rest on the point counts as crossing it; leaving from the point does not, so it fires once.
    bool Crossed(double from, double to) const {
        if (!enabled || from == to) return false;
        if (to > from)
            return direction != SplineTriggerDirection::Backward && from < percent && to >= percent;
        return direction != SplineTriggerDirection::Forward && from > percent && to <= percent;
    }
};

}  // namespace engine
