#pragma once
// Running totals of the work a World's frames did, for benchmarks and profiles: each part of the frame
// adds to the World's own copy as it works (a plain increment), and a reader compares two readings.
#include <cstdint>

namespace engine {

struct FrameStats {
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    std::int64_t componentCalls = 0;  // PhysicsStep, Update and AfterUpdate hooks called
    std::int64_t tweensStepped = 0;   // tweens and sequences advanced by the frame's tween phase
    std::int64_t worldPoses = 0;      // transforms whose world matrix was computed again
    std::int64_t proxiesRead = 0;     // physics proxies read again from their collider and transform
    std::int64_t pairsTested = 0;     // broadphase pairs the steps tested for overlap or contact
    std::int64_t raycasts = 0;
    std::int64_t overlapQueries = 0;
    std::int64_t queryCandidates = 0;  // colliders near a ray cast or an overlap query, tested one by one
};

}  // namespace engine
