#pragma once
// Physics layers of the character scenes: characters, and the solid level pieces that block the navigation
// surface without being ground for it (walls, pillars, ramps and ledges). The ground is the track's
// "Ground" layer.
#include "content/RunnerLayers.h"
#include "engine/physics/LayerMask.h"

namespace content {

inline constexpr int kCharacterLayer = 10;
inline constexpr int kObstacleLayer = 11;
inline constexpr const char* kCharacterLayerName = "Character";
inline constexpr const char* kObstacleLayerName = "Obstacle";

inline void NameCharacterLayers() {
    NameRunnerLayers();
    engine::LayerMask::SetLayerName(kCharacterLayer, kCharacterLayerName);
    engine::LayerMask::SetLayerName(kObstacleLayer, kObstacleLayerName);
}

// What a character's body stands on and bumps into: everything but other characters.
inline engine::LayerMask CharacterCollisionLayers() {
    return engine::LayerMask(~(1u << kCharacterLayer));
}

}  // namespace content
