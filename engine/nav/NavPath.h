#pragma once
// A path over a navigation surface: the corners from start to end, and whether it reaches the end.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavPathStatus { Invalid, Partial, Complete };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;  // start first, end (or the nearest reachable point) last

    void Clear() {
        status = NavPathStatus::Invalid;
        corners.clear();
    }
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
