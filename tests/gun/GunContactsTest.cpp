// What the gun and its projectiles do on touching track objects (stand-ins here), the model swap and
// the stagger.
#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "endgame/EndGameStart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/sdk/Haptics.h"
#include "engine/tween/Tween.h"
#include "gun/GunInteraction.h"
#include "gun/GunStagger.h"
#include "gun/GunVisuals.h"
#include "gun/Player.h"
#include "gun/ProjectileEvents.h"
#include "gun/ProjectileParts.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"
#include "tests/gun/GunRig.h"
#include "track/GateBase.h"
#include "track/MachineNoodleWallCollider.h"
#include "track/ObstacleBase.h"

namespace {

using engine::HapticTypes;
using engine::Vector3;
using gun_test::StandIn;

constexpr Vector3 kAway{0, 0, -50};

class GunContactsTest : public testing_support::WorldTest {
  protected:
    GunContactsTest() : previous_(engine::Haptics::SetBackend(haptics_)) {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        engine::GameObject* go = engine::GameObject::Create("Steer");
        go->transform()->SetPosition(kAway);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        go->AddComponent<Player>();
        events_ = go->AddComponent<GunEvents>();
        go->AddComponent<GunInteraction>()->Events = events_;
        gun_ = go->transform();
        recorder_.Watch(events_->OnInteractedWithObstacle, "obstacle");
        recorder_.Watch(events_->OnInteractedWithEndGame, "endGame");
        recorder_.Watch(EventManager::OnEndGameStart, "OnEndGameStart");
        // Both gates share one list, so their order shows; the shoot range value is negated to
        // tell the two apart. A range gate of -3 is stored as 3.
        events_->OnInteractedWithFireRateGate.AddListener([this](float v) { values_.push_back(v); });
        events_->OnInteractedWithShootRangeGate.AddListener([this](float v) { values_.push_back(-v); });
        events_->OnInteractedWithMachineGate.AddListener([this](int i) { walls_.push_back(i); });
    }
    // The haptics backend is global, so the one found at the start goes back for the tests that
    // follow.
    ~GunContactsTest() override { engine::Haptics::SetBackend(previous_); }

    // Puts the gun on `p` for a few fixed steps, then takes it away again.
    void Touch(Vector3 p) {
        // Parking the gun after the contact lets a later Touch at the same place count as a new
        // entry. Twice 3 frames make one Touch last 0.1 s at 60 frames a second.
        gun_->SetPosition(p);
        Frames(3);
        gun_->SetPosition(kAway);
        Frames(3);
    }
    std::vector<HapticTypes> Haptics() const {
        std::vector<HapticTypes> out;
        for (const auto& r : haptics_->requests()) out.push_back(r.type);
        return out;
    }

    // Must stay declared before previous_: members are initialized in declaration order, and the
    // constructor passes haptics_ to SetBackend while initializing previous_.
    std::shared_ptr<engine::RecordingHaptics> haptics_ = std::make_shared<engine::RecordingHaptics>();
    std::shared_ptr<engine::HapticsBackend> previous_;
    testing_support::ManagerSet managers_;
    GunEvents* events_ = nullptr;
    engine::Transform* gun_ = nullptr;
    testing_support::EventRecorder recorder_;
    std::vector<float> values_;
    std::vector<int> walls_;
};

TEST_F(GunContactsTest, EachTouchRaisesItsEventOnceWithItsHaptic) {
    StandIn<ObstacleBase>({0, 0, 0});
    StandIn<GateFireRate>({0, 0, 10})->Value = 7;
    StandIn<GateShootRange>({0, 0, 20})->Value = -3;

    Touch({0, 0, 0});
    Touch({0, 0, 10});
    Touch({0, 0, 20});
    EXPECT_EQ(recorder_.count("obstacle"), 1);
    EXPECT_EQ(values_, (std::vector<float>{7.0f, 3.0f}));
    EXPECT_EQ(Haptics(),
              (std::vector<HapticTypes>{HapticTypes::Warning, HapticTypes::Success, HapticTypes::Success}));
}

TEST_F(GunContactsTest, AtMostOneMachineWallCountsPerSecond) {
    StandIn<MachineNoodleWallCollider>({0, 0, 30})->Tier = 1;
    StandIn<MachineNoodleWallCollider>({0, 0, 40})->Tier = 3;
    Touch({0, 0, 30});
    Touch({0, 0, 40});  // 0.1 s later: ignored
    // Touching the same wall again after the pause shows that time, not the wall, held the earlier
    // touch back.
    Seconds(1.0f);
    Touch({0, 0, 40});
    // The event carries Tier + 1: tier 1 arrives as 2 and tier 3 as 4.
    EXPECT_EQ(walls_, (std::vector<int>{2, 4}));
    EXPECT_TRUE(haptics_->requests().empty()) << "walls play no haptic";
}

TEST_F(GunContactsTest, TheEndGameStartStopsTheFireAtOnceAndStartsTheEndGameASecondLater) {
    StandIn<EndGameStart>({0, 0, 50});
    gun_->SetPosition({0, 0, 50});
    Frames(2);
    const float touched = recorder_.timeOf("endGame");
    ASSERT_GE(touched, 0.0f);
    EXPECT_EQ(recorder_.count("OnEndGameStart"), 0);
    Seconds(1.05f);
    ASSERT_EQ(recorder_.count("OnEndGameStart"), 1);
    // The delay may be off by one 60 Hz frame; the 1.05 s wait above leaves room for that, since 1
    // + 1/60 is about 1.017.
    EXPECT_NEAR(recorder_.timeOf("OnEndGameStart") - touched, 1.0f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(GunContactsTest, AProjectileEndsOnAnObstacleOrAGateAndCountsTwiceOnAnObjectThatIsBoth) {
    engine::GameObject* both = StandIn<ObstacleBase>({0, 0, 60})->gameObject();
    both->AddComponent<GateFireRate>();

    engine::GameObject* go = engine::GameObject::Create("Projectile");
    go->transform()->SetPosition({0, 0, 60});
    go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* events = go->AddComponent<ProjectileEvents>();
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* interaction = go->AddComponent<ProjectileInteraction>();
    interaction->Events = events;
    interaction->Collider = sphere;
    int interacted = 0;
    events->OnInteracted.AddListener([&] { ++interacted; });
    Frames(3);
    // One count for the obstacle and one for the gate; the collider ends up disabled, yet the
    // second count still arrives.
    EXPECT_EQ(interacted, 2);
    EXPECT_FALSE(sphere->enabled());
}

class GunVisualsTest : public testing_support::WorldTest {
  protected:
    GunVisualsTest() {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        // Inactive until the events, the models and the stagger graphic are assigned, so nothing
        // starts half wired.
        engine::GameObject* go = engine::GameObject::CreateInactive("Gun");
        events_ = go->AddComponent<GunEvents>();
        visuals_ = go->AddComponent<GunVisuals>();
        visuals_->Events = events_;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* model =
                engine::GameObject::Create("Tier" + std::to_string(i), go->transform());
            // Only model 0 starts at full size; the tests tell the shown model by its scale, 1 for
            // shown and 0 for hidden.
            model->transform()->SetLocalScale(Vector3::one() * (i == 0 ? 1.0f : 0.0f));
            visuals_->GunSetups.push_back({model, model->AddComponent<engine::Animator>()});
        }
        stagger_ = go->AddComponent<GunStagger>();
        stagger_->Events = events_;
        stagger_->Graphic = visuals_->GunSetups[0].Graphic;
        go->SetActive(true);
    }
    float Scale(int i) const { return visuals_->GunSetups[i].Graphic->transform()->localScale().x; }
    int Shoots(int i) const { return visuals_->GunSetups[i].Animator->TriggerCount(GunSetup::Shoot()); }

    testing_support::ManagerSet managers_;
    GunEvents* events_ = nullptr;
    GunVisuals* visuals_ = nullptr;
    GunStagger* stagger_ = nullptr;
};

TEST_F(GunVisualsTest, TheGraphicIndexSwapsModelsAndTheShootTriggerFollowsTheLevelStart) {
    events_->OnStatScoreUpdated.Raise(2);  // before the start: shown, no trigger
    // Long enough for the old model to shrink to 0 and the new one to grow to 1.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(0), 0.0f);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
    EXPECT_EQ(Shoots(2), 0);

    // The start fires the trigger on the model already shown, within Raise itself, as no frame
    // runs before the check.
    managers_.levels->OnLevelStart.Raise();
    EXPECT_EQ(Shoots(2), 1);
    events_->OnStatScoreUpdated.Raise(2);  // same index: nothing
    events_->OnStatScoreUpdated.Raise(7);  // beyond the models: nothing
    // Five models give indices 0 to 4, so 7 is ignored and the index stays 2.
    EXPECT_EQ(visuals_->currentGraphicIndex(), 2);

    events_->OnStatScoreUpdated.Raise(3);
    EXPECT_EQ(Shoots(3), 1);
    events_->OnStatScoreUpdated.Raise(4);  // the last model never shoots
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(4), 1.0f);
    EXPECT_FLOAT_EQ(Scale(3), 0.0f);
    EXPECT_EQ(Shoots(4), 0);
    EXPECT_THROW(visuals_->GunSetups[0].SetState(static_cast<GunAnimationState>(5)), std::out_of_range);
}

TEST_F(GunVisualsTest, AnotherObstacleCompletesTheStaggerAndStartsANewOne) {
    engine::GameObject* graphic = stagger_->Graphic;

    events_->OnInteractedWithObstacle.Raise();
    Seconds(0.25f);
    const Vector3 mid = graphic->transform()->localEulerAngles();
    // Euler angles can wrap, so a tilt of -0.2 may read as 359.8; DeltaAngle turns it into a
    // signed distance from 0.
    EXPECT_GT(std::abs(engine::DeltaAngle(0.0f, mid.x)), 0.1f) << "staggering";
    events_->OnInteractedWithObstacle.Raise();
    // This is 0.25 + 0.83 = 1.08 s after the first hit but only 0.83 s after the second, so a tilt
    // that remains belongs to the second.
    Seconds(0.83f);  // past the end of the first punch: this is the second one
    EXPECT_GT(
        engine::Quaternion::Angle(graphic->transform()->localRotation(), engine::Quaternion::identity()),
        0.0f);
    Seconds(0.2f);
    // Now 0.83 + 0.2 = 1.03 s after the second hit, the graphic is level again: the interrupted
    // stagger left no tilt behind.
    EXPECT_NEAR(
        engine::Quaternion::Angle(graphic->transform()->localRotation(), engine::Quaternion::identity()),
        0.0f, 1e-3f);
}

}  // namespace
