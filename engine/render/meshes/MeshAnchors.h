#pragma once
// Points and sizes of the built-in procedural meshes that game code places things by (local space, at unit
// scale). engine/render/README.md describes every built-in mesh.
#include <string>

#include "engine/math/Vector3.h"

namespace engine::meshes {

// The gun models "GunTier0" .. "GunTier4": the muzzle (the centre of the barrels' tips) is the same for all.
inline constexpr int kGunTierCount = 5;
inline constexpr Vector3 kGunMuzzle{0.0f, 0.55f, 0.9f};
// "GunTier<n>", with n clamped to the tiers there are.
std::string GunTierName(int tier);

// "NoodleSegment": a rounded tube from its joint at the origin to the next joint at (0, 0, kLength).
inline constexpr float kNoodleSegmentLength = 0.25f;
inline constexpr float kNoodleSegmentRadius = 0.06f;

// "HeadJaw" turns about an axis along x through this point to open the mouth (both head meshes share it).
inline constexpr Vector3 kHeadJawHinge{0.0f, 0.55f, 0.3f};
inline constexpr float kHeadHeight = 1.25f;

// "MachineTube": the glass tube's height and radius (it stands on y = 0).
inline constexpr float kMachineTubeHeight = 2.0f;
inline constexpr float kMachineTubeRadius = 0.28f;

}  // namespace engine::meshes
