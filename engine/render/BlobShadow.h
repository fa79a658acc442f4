#pragma once
// The soft round shadow under an object that asks for one (Renderer::castsBlobShadow): the "BlobShadow"
// disc, laid on the first solid collider straight below the object's foot, stretched to the object's
// footprint along its own axes, and fainter and wider the higher the object floats.
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace blob_shadow {
inline constexpr float kReach = 12.0f;        // metres below the foot the ground is looked for
inline constexpr float kLift = 0.02f;         // metres above the ground the disc lies
inline constexpr float kMargin = 1.15f;       // the disc's size over the footprint's
inline constexpr float kMinRoundness = 0.4f;  // the short axis is at least this part of the long one
}  // namespace blob_shadow

struct BlobShadowPlacement {
    Matrix4x4 model;  // places the disc (diameter 1 at unit scale)
    float strength;   // 1 touching the ground, fading with height
};

// `model` and `localBounds` are the drawn mesh's matrix and box. Empty when no ground is within reach.
std::optional<BlobShadowPlacement> PlaceBlobShadow(const Matrix4x4& model, const Bounds& localBounds);

}  // namespace engine
