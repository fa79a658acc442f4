#pragma once
// What the track tests stand on: the boot managers (so the gun's stats listen), recorded haptics, the
// real projectile template fired from a point, a gun stand-in with the real contact handler and stats,
// and a straight track with a conveyor lane along it.
#include <memory>
#include <vector>

#include "content/ConveyorBuilder.h"
#include "content/ProjectileTemplate.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/Haptics.h"
#include "engine/spline/Spline.h"
#include "gun/GunInteraction.h"
#include "gun/Player.h"
#include "gun/Projectile.h"
#include "support/Managers.h"
#include "support/TestWorld.h"
#include "tests/gun/GunRig.h"

namespace track_test {

using engine::Vector3;

constexpr Vector3 kAway{0, 0, -50};

class TrackTest : public testing_support::WorldTest {
  protected:
    TrackTest() : previous_(engine::Haptics::SetBackend(haptics_)) {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
    }
    ~TrackTest() override { engine::Haptics::SetBackend(previous_); }

    // A real projectile, fired along +z from `from`; it flies 10 units a second.
    Projectile* Shoot(Vector3 from, float range = 1.5f) {
        engine::GameObject* go =
            engine::Instantiate(content::ProjectileTemplate(), from, engine::Quaternion::identity());
        auto* projectile = go->GetComponent<Projectile>();
        projectile->Init(range, nullptr);
        return projectile;
    }

    // The gun's collider object (Player, the real contact handler on the rig's events), parked away. The
    // rig's stats start from their idle values.
    engine::Transform* Gun(gun_test::GunRig& rig) {
        rig.Rebase();
        engine::GameObject* go = engine::GameObject::Create("Steer");
        go->transform()->SetPosition(kAway);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({0.8f, 1.0f, 0.8f});
        box->SetCenter({0, 0.5f, 0});
        go->AddComponent<Player>();
        go->AddComponent<GunInteraction>()->Events = rig.events;
        return go->transform();
    }
    // Runs the gun along z at x from `fromZ` to `toZ` at the runner's 6 units a second.
    void Run(engine::Transform* gun, float x, float fromZ, float toZ) {
        for (float z = fromZ; z < toZ; z += 0.1f) {
            gun->SetPosition({x, 0, z});
            Frames(1);
        }
        gun->SetPosition(kAway);
        Frames(1);
    }

    // A straight track along z and the level's conveyor lane beside all of it.
    engine::GameObject* Conveyor(float length = 100.0f) {
        engine::GameObject* trackObject = engine::GameObject::Create("Track");
        track_ = trackObject->AddComponent<engine::Spline>();
        track_->SetPoints({{0, 0, 0}, {0, 0, length}});
        return content::BuildConveyor({{0.0, 1.0}}, *track_, nullptr);
    }
    // Steps frames until `done` holds, for at most `seconds`; false when it never did.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    int Haptics(engine::HapticTypes type) const {
        int n = 0;
        for (const auto& r : haptics_->requests()) n += r.type == type;
        return n;
    }

    std::shared_ptr<engine::RecordingHaptics> haptics_ = std::make_shared<engine::RecordingHaptics>();
    std::shared_ptr<engine::HapticsBackend> previous_;
    testing_support::ManagerSet managers_;
    engine::Spline* track_ = nullptr;
};

}  // namespace track_test
