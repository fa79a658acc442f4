#pragma once
// Physics layers of the track. Named once by the scene builders.
#include "engine/physics/LayerMask.h"

namespace content {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlatformLayer = 9;
inline constexpr const char* kGroundLayerName = "Ground";
inline constexpr const char* kPlatformLayerName = "Platform";

inline void NameRunnerLayers() {
    engine::LayerMask::SetLayerName(kGroundLayer, kGroundLayerName);
    engine::LayerMask::SetLayerName(kPlatformLayer, kPlatformLayerName);
}

}  // namespace content
