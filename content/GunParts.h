#pragma once
// The gun on the runner template:
//   Runner      + GunEvents, StatFireRate, StatShootRange, Gun, GunShooting, GunVisuals, GunStagger
//     Steer     + Player, GunInteraction (on the runner's main collider)
//       Body
//         Models        what staggers; one child per gun model, "Tier0" (shown) .. "Tier4" (at scale 0),
//                       each with its Animator ("Idle", "Shoot"), its look and the hand that holds it
//         ShootPoint    the muzzle
// Both stats start from the idle stats of assets/data/idle_stats.json.
namespace engine {
class GameObject;
}

namespace content {

inline constexpr int kGunModelCount = 5;
// The models are drawn larger than life, so the gun reads well from the runner camera.
inline constexpr float kGunScale = 2.2f;

void AddGun(engine::GameObject& root, engine::GameObject& steer, engine::GameObject& body);

}  // namespace content
