#pragma once
// The noodle projectile, pooled as "ProjectilePrefab":
//   Projectile   Projectile, ProjectileEvents and its parts; a kinematic rigid body without gravity; a
//                trigger sphere
//     Graphic    the noodle, stretched and shaken by ProjectileTween
//       Seg0 .. Seg3   a chain of noodle segments, each the child of the one before
//     Bone       the spring chain that makes the segments wobble, on while the projectile flies
#include <vector>

#include "services/SourceObjects.h"

namespace content {

inline constexpr const char* kProjectileTemplate = "Projectile";
inline constexpr int kProjectileSegments = 4;
inline constexpr float kProjectileRadius = 0.25f;

const engine::Template& ProjectileTemplate();

// The pools of the level's gameplay objects, for the boot scene's pool.
std::vector<Orv::SourceObjects> GamePools();

}  // namespace content
