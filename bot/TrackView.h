#pragma once
// The bot's eyes on a level being played: it finds the level's gates, bottles, machines and walls, money
// pickups and end-game start once, when a new runner appears, and then reads where they are and what they
// show every frame, in the track's frame (Sight.h). It only reads the scene.
#include <vector>

#include "bot/Sight.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

class EndGameStart;
class GateBase;
class GunShooting;
class MachineController;
class MachineNoodleWall;
class MoneyInteraction;
class NoodleObstacle;
class StatFireRate;
class StatShootRange;
class Gun;
class Player;
namespace engine {
class BoxCollider;
class Collider;
class Spline;
class Transform;
}  // namespace engine
namespace Orv::SplineMovementSystem {
class SplineCharacter;
class SplineCharacterClampController;
class SplineCharacterMovementController;
}  // namespace Orv::SplineMovementSystem

namespace bot {

class TrackView {
  public:
    // The gun; false while there is no runner to look at (between levels).
    bool SeeGun(GunSight& gun);
    // The things ahead of the gun SeeGun last saw.
    void SeeAhead(const GunSight& gun, std::vector<Thing>& ahead);

    // The runner's parts the hand steers with; valid after See returned true.
    engine::Transform* Runner() const;
    engine::Transform* Steer() const;
    Orv::SplineMovementSystem::SplineCharacterClampController* Steering() const { return steering_.get(); }
    // True while the runner runs and answers the drag.
    bool Controllable() const;

  private:
    // Where a thing stood when the level was found, in the track's frame, so that later positions are a
    // step from there (things only drift a few metres on straight track).
    struct Anchor {
        double along = 0.0;
        float lateral = 0.0f;
        engine::Vector3 position, forward, right;
    };
    template <class T>
    struct Seen {
        engine::Ref<T> what;
        Anchor anchor;
    };

    void Collect();
    Anchor AnchorAt(engine::Vector3 world) const;
    // The collider's lateral extent and distance along the track now.
    bool Place(const engine::Collider* collider, const Anchor& anchor, Thing& thing) const;
    double Along(engine::Vector3 world, const Anchor& anchor) const;
    void ReadGun(GunSight& gun) const;
    // The score each machine of machines_ will have once the bottles riding to it arrive.
    const std::vector<int>& MachineScoresSoon();

    engine::Ref<Player> player_;
    engine::Ref<engine::Spline> spline_;
    engine::Ref<engine::BoxCollider> gunCollider_;
    engine::Ref<GunShooting> shooting_;
    engine::Ref<StatFireRate> fireRate_;
    engine::Ref<StatShootRange> shootRange_;
    engine::Ref<Gun> gunTier_;
    engine::Ref<Orv::SplineMovementSystem::SplineCharacter> character_;
    engine::Ref<Orv::SplineMovementSystem::SplineCharacterMovementController> movement_;
    engine::Ref<Orv::SplineMovementSystem::SplineCharacterClampController> steering_;
    struct SeenGate {
        engine::Ref<GateBase> what;
        Anchor anchor;
        bool fireRate = false;
    };
    std::vector<SeenGate> gates_;
    std::vector<Seen<NoodleObstacle>> bottles_;
    std::vector<Seen<MachineController>> machines_;
    struct SeenWall {
        engine::Ref<MachineNoodleWall> what;
        Anchor anchor;
        size_t machine = 0;
    };
    std::vector<SeenWall> walls_;
    std::vector<Seen<MoneyInteraction>> money_;
    std::vector<Seen<EndGameStart>> endGame_;
    std::vector<int> scoresSoon_;
};

}  // namespace bot
