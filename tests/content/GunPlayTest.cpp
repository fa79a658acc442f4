// The gun in the real game, booted headless with a scripted press: it fires from the level start, its
// pooled noodles fly their range and come back, and nothing of it outlives a stage or a level.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "endgame/EndGameStart.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/GunShooting.h"
#include "gun/Projectile.h"
#include "gun/ProjectileEvents.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "services/PoolingSystem.h"
#include "support/GameBoot.h"

namespace {

// Fixture for the booted game with its level loaded. gun_ is borrowed from the level's scene and
// set once in StartLevel, so after a level change it still refers to the old level's gun and the
// new one has to be looked up again.
class GunPlayTest : public testing_support::GameBootTest {
  protected:
    // Stops short of starting play: the level is loaded and the gun found, but nothing has been
    // pressed yet. Each test does its own setup before Press.
    void StartLevel() {
        Boot();
        ASSERT_TRUE(WaitForLevel());
        gun_ = world().FindComponent<GunShooting>();
        ASSERT_NE(gun_, nullptr);
    }
    // Searches the pooling system's list by ID on every call and returns a reference to the live
    // entry, so sizes and clones read through it are current. A missing entry throws, which ends
    // the test as a failure.
    Orv::SourceObjects& Pool() {
        for (Orv::SourceObjects& entry : PoolingSystem::Instance()->SourceObjects)
            if (entry.ID == GunShooting::PROJECTILE_POOL_ID) return entry;
        throw std::logic_error("no projectile pool");
    }
    // Counts the clones that are active in the hierarchy. A noodle back in the pool is inactive
    // but stays in clones, so clones.size() is the pool's total and this is the part in use.
    int InFlight() {
        int n = 0;
        for (const auto& clone : Pool().clones) n += clone && clone->activeInHierarchy();
        return n;
    }
    GunShooting* gun_ = nullptr;
};

TEST_F(GunPlayTest, TheGunFiresFromTheLevelStartOneShotPerInterval) {
    StartLevel();
    // A second of play without a press, so a gun that fires on its own would show up in the count
    // below.
    Seconds(1.0f);
    EXPECT_EQ(gun_->shotCount(), 0) << "no shot before the level starts";
    Press();
    // The wait ends on the level start itself, early enough that only the opening shot can have
    // been counted.
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
    EXPECT_EQ(gun_->shotCount(), 1) << "the first shot leaves at the start";

    // The stat is the time in seconds between two shots, so its largest value is the slowest fire.
    const float interval = gun_->FireRate->CurrentValue();
    EXPECT_FLOAT_EQ(interval, StatFireRate::MAX_VALUE) << "the idle stat at level 0";
    Seconds(5.0f);
    // Measured after five seconds of fire, when the first noodles have had time to return. From
    // here on shots should reuse clones instead of adding new ones.
    const size_t warmPool = Pool().clones.size();
    Seconds(5.0f);
    // One shot at the start plus one per whole interval in the ten seconds. With an interval of
    // 0.5 s that is 1 + 20 = 21; the check allows one shot either way for where the frames fall.
    const int expected = 1 + static_cast<int>(10.0f / interval);
    EXPECT_NEAR(gun_->shotCount(), expected, 1);
    EXPECT_EQ(Pool().clones.size(), warmPool) << "the pool stops growing once noodles come back";
    // A noodle is active for its range in seconds plus half a second of shrinking, and a new one
    // leaves each interval. With a range of 1 s and an interval of 0.5 s, at most ceil(1.5 / 0.5)
    // = 3 overlap.
    EXPECT_LE(InFlight(), static_cast<int>(std::ceil((gun_->ShootRange->CurrentValue() + 0.5f) / interval)));
}

TEST_F(GunPlayTest, AProjectileFliesItsRangeShrinksAndGoesBackToThePool) {
    StartLevel();
    Press();
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
    // The loop keeps the last active clone it meets. Right after the level start there is just the
    // one shot, so that is the first noodle.
    Projectile* first = nullptr;
    for (const auto& clone : Pool().clones)
        if (clone && clone->activeInHierarchy()) first = clone->GetComponent<Projectile>();
    ASSERT_NE(first, nullptr);
    const float range = first->ShootRange();
    EXPECT_FLOAT_EQ(range, gun_->ShootRange->CurrentValue());
    const float startZ = first->transform()->position().z;
    const float fired = world().time().time();
    // The negative times mean "has not happened yet"; the wait below relies on killedAt turning
    // non-negative.
    float endedAt = -1.0f, endZ = 0.0f, killedAt = -1.0f;
    first->Events->OnLifeTimeEnd.AddListener([&] {
        endedAt = world().time().time();
        endZ = first->transform()->position().z;
    });
    first->Events->OnKilled.AddListener([&] { killedAt = world().time().time(); });
    ASSERT_TRUE(StepUntil([&] { return killedAt >= 0.0f; }, 4.0f));
    // The range is a flight time, not a distance: the life ends after that many seconds, and the
    // distance checked next is the speed times it.
    EXPECT_NEAR(endedAt - fired, range, 0.05f);
    EXPECT_NEAR(endZ - startZ, 10.0f * range, 0.6f) << "10 units a second along +z";
    // The noodle ends its flight first and is killed half a second later, so the two events must
    // stay separate and in this order.
    EXPECT_NEAR(killedAt - endedAt, 0.5f, 0.05f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), PoolingSystem::Instance()->transform());
}

TEST_F(GunPlayTest, TheEndGameStartStopsTheFire) {
    StartLevel();
    // An end-game start a few metres ahead of the gun (the levels get theirs later).
    engine::GameObject* start = engine::GameObject::Create("EndGameStart");
    // The box is 1 deep and 12 ahead, so the gun begins outside the trigger and has to run into
    // it. It is placed before the press, while the gun still stands at its starting point.
    start->transform()->SetPosition(gun_->transform()->position() + engine::Vector3{0, 0.5f, 12});
    auto* box = start->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({10, 2, 1});
    start->AddComponent<EndGameStart>();
    Press();
    // The shot count is part of the condition because a gun that has not started yet could also
    // report that it is not shooting, and the wait would end at once.
    ASSERT_TRUE(StepUntil([&] { return !gun_->isShootingActive() && gun_->shotCount() > 0; }, 5.0f));
    const int shots = gun_->shotCount();
    Seconds(3.0f);
    EXPECT_EQ(gun_->shotCount(), shots);
    EXPECT_EQ(InFlight(), 0) << "the last noodles lived out their lives";
}

TEST_F(GunPlayTest, AStageEndAndALevelChangeBringEveryNoodleHomeBeforeTheSceneGoes) {
    StartLevel();
    Press();
    Seconds(2.0f);
    ASSERT_GT(InFlight(), 0);
    // Ends the stage directly instead of playing to the finish, while noodles are still flying.
    GameManager::Instance()->CompeleteStage(true);
    // Read after the stage has ended, so the comparison covers only shots fired from then on.
    const int shots = gun_->shotCount();
    Frames(1);
    EXPECT_EQ(gun_->shotCount(), shots);

    // Starts false so that the test also fails if the unload notice never comes.
    bool allHome = false;
    // The check runs inside the callback because the clones must be home before the old scene
    // goes; once WaitForLevel returns it would be too late to tell. A destroyed clone or one still
    // in the level's scene turns allHome false.
    SceneController::Instance()->OnSceneInfo.AddListener([&](engine::Scene, bool loaded) {
        if (loaded) return;  // the old level is about to unload
        allHome = true;
        for (const auto& clone : Pool().clones)
            allHome = allHome && clone && clone->scene() == PoolingSystem::Instance()->gameObject()->scene();
    });
    LevelManager::Instance()->LoadNextLevel();
    ASSERT_TRUE(WaitForLevel());
    EXPECT_TRUE(allHome) << "every clone under the pool when the old level unloads";
    EXPECT_EQ(InFlight(), 0);
    GunShooting* next = world().FindComponent<GunShooting>();
    ASSERT_NE(next, nullptr);
    // Only the addresses are compared; the old gun is not used again after the level change.
    ASSERT_NE(next, gun_);
    Seconds(1.0f);
    EXPECT_EQ(next->shotCount(), 0) << "nothing fires in the new level before its start";
}

}  // namespace
