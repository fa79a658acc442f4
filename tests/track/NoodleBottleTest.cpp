// Noodle bottles: they count projectile hits and fill up to full at 10, stop counting once the gun bumps
// them, and ride a conveyor platform to a machine or into the end-game head; the belt scrolls while any
// noodle rides.
#include <gtest/gtest.h>

#include "content/BottleTemplate.h"
#include "content/MachineBuilder.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameStart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "gun/ProjectileEvents.h"
#include "tests/track/TrackRig.h"
#include "track/MachineController.h"
#include "track/MachineNoodleWall.h"
#include "track/MachinePlatform.h"
#include "track/MachinePlatformCreator.h"
#include "track/NoodleObstacle.h"
#include "track/NoodleObstacleFill.h"
#include "track/ObstacleEvents.h"
#include "track/ObstacleUI.h"

namespace {

using engine::HapticTypes;
using track_test::Vector3;

// The constructor lays the conveyor lane before it parks the gun, so each test starts with a belt
// to ride and the gun out of reach. Helpers read state straight from the bottle, its parent and
// the platform creator, so their results are valid only for the frame in which they are called.
class NoodleBottleTest : public track_test::TrackTest {
  protected:
    NoodleBottleTest() {
        Conveyor();
        gun_ = Gun(rig_);
    }
    NoodleObstacle* Bottle(Vector3 at) {
        return content::SpawnBottle({}, at, nullptr)->GetComponent<NoodleObstacle>();
    }
    // `hits` projectiles into the bottle at `z` from 3 units in front, 0.2 s apart; then the fill settles.
    void Hit(float z, int hits) {
        // A shot covers the 3 units in at most 0.3 s at 10 units a second, which is longer than
        // the spacing. The last one may therefore still be in the air when the loop ends, and the
        // wait below covers its arrival as well as the fill.
        for (int i = 0; i < hits; ++i) {
            Shoot({0, 0.7f, z - 3});
            Seconds(0.2f);
        }
        Seconds(0.7f);
    }
    // The gun steps onto the bottle and off again.
    void Bump(NoodleObstacle* bottle) {
        // The gun is teleported, not swept, so frames have to run while it overlaps the bottle for
        // the contact to be noticed. The move back to z -50 shows to physics only on the caller's
        // next frame.
        gun_->SetPosition(bottle->transform()->position());
        Frames(2);
        gun_->SetPosition(track_test::kAway);
    }
    static float Fill(NoodleObstacle* bottle) {
        return bottle->GetComponent<NoodleObstacleFill>()->Renderer->material()->GetFloat(
            NoodleObstacleFill::RopePos());
    }
    static std::string Label(NoodleObstacle* bottle) { return bottle->UI->ValueText->text(); }
    static float BeltV() {
        return MachinePlatformCreator::Instance()->SplineRenderer->materials()[1]->mainTextureOffset().y;
    }
    // Null when the bottle has no parent or its parent is not a platform, as after a handover to
    // the head; callers assert on it before use.
    MachinePlatform* PlatformOf(NoodleObstacle* bottle) {
        engine::Transform* parent = bottle->transform()->parent();
        return parent ? parent->gameObject()->GetComponent<MachinePlatform>() : nullptr;
    }

    gun_test::GunRig rig_{0.6f, 1.2f};
    engine::Transform* gun_ = nullptr;
};

TEST_F(NoodleBottleTest, ABottleCountsEveryHitFillsUpToTenAndStopsCountingOnceBumped) {
    NoodleObstacle* bottle = Bottle({0, 0, 10});
    Frames(1);
    EXPECT_EQ(Label(bottle), "0");
    Hit(10, 5);
    EXPECT_EQ(bottle->Value(), 5);
    // The fill is hits over 10: 5 hits give 0.5, while 12 would give 1.2 and are held at 1.
    EXPECT_FLOAT_EQ(Fill(bottle), 0.5f);
    Hit(10, 7);
    EXPECT_EQ(bottle->Value(), 12);
    EXPECT_EQ(Label(bottle), "12") << "the count goes on past full";
    EXPECT_FLOAT_EQ(Fill(bottle), 1.0f);
    EXPECT_EQ(Haptics(HapticTypes::MediumImpact), 12);

    int bumpFills = 0;
    // Added after the twelve hits, so the count covers the bump alone. The bump raises the same
    // event as a projectile but leaves the value and the haptics as they were.
    bottle->Events->OnInteractedWithProjectile.AddListener([&] { ++bumpFills; });
    Bump(bottle);
    EXPECT_TRUE(bottle->IsInvulnerable());
    EXPECT_EQ(bumpFills, 1) << "the bump shakes and refills once";
    EXPECT_EQ(Haptics(HapticTypes::MediumImpact), 12) << "the bump is not a hit";
    MachinePlatform* platform = PlatformOf(bottle);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(MachinePlatformCreator::Instance()->onPlatformNoodleCount(), 1);

    Seconds(1.0f);
    EXPECT_EQ(bottle->transform()->localPosition(), Vector3::zero()) << "it has boarded its platform";

    // Later hits still use the projectile up but count nothing.
    Projectile* late = Shoot(bottle->transform()->position() + Vector3{0, 0.7f, -2});
    int used = 0;
    late->Events->OnInteracted.AddListener([&] { ++used; });
    // The bottle rides at 0.1 a frame, or 6 units a second, and the shot flies at 10, so the 2
    // unit gap closes at 4 a second, in about half a second.
    Seconds(1.0f);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(bottle->Value(), 12);
}

TEST_F(NoodleBottleTest, RiddenBottlesCreditTheMachineWhichOpensTheWallsItsScoreReaches) {
    content::MachinePlacement placement;
    placement.percent = 0.3;  // z 30
    // The first number of each wall is the score that opens it: four hits reach the first wall and
    // stay one short of the second.
    placement.walls = {{4, 0, 0.4, 0, 4}, {5, 1, 0.5, 0, 4}};
    auto* machine = content::BuildMachine(placement, *track_, nullptr)->GetComponent<MachineController>();
    NoodleObstacle* hit = Bottle({0, 0, 10});
    NoodleObstacle* unhit = Bottle({1, 0, 8});  // bumped later and further back: it arrives second
    Vector3 made;
    // The position is copied while the event is raised, because the platform has already moved on
    // by the time Bump returns.
    hit->Events->OnPlatform.AddListener([&](engine::Transform* platform) { made = platform->position(); });
    Frames(1);
    Hit(10, 4);
    Bump(hit);
    MachinePlatform* first = PlatformOf(hit);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(made, Vector3(MachinePlatformCreator::LANE_X, 0, 10)) << "on the lane, level with the bottle";
    EXPECT_TRUE(MachinePlatformCreator::Instance()->isRendererOffsetActive());
    // Both baselines are taken after the bump's own frames, so the differences below span exactly
    // ten frames: 10 x 0.1 forward, 10 x 0.05 back on the texture.
    const float v0 = BeltV();
    const float z0 = first->transform()->position().z;
    Frames(10);
    EXPECT_NEAR(first->transform()->position().z - z0, 1.0f, 1e-4f) << "0.1 a frame";
    EXPECT_NEAR(BeltV() - v0, -0.5f, 1e-4f) << "0.05 a frame";
    Bump(unhit);
    MachinePlatform* second = PlatformOf(unhit);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MachinePlatformCreator::Instance()->onPlatformNoodleCount(), 2);

    MachineNoodleWall* low = machine->WallsSettings[0].Walls[0];
    MachineNoodleWall* high = machine->WallsSettings[0].Walls[1];
    // From z 10 to the machine near z 30 is about 20 units, or 3.3 s at 6 units a second, which
    // leaves room within the limit.
    ASSERT_TRUE(StepUntil([&] { return machine->currentScore() == 4; }, 5.0f));
    EXPECT_FALSE(first->isMoving());
    EXPECT_TRUE(low->isOpen());
    EXPECT_TRUE(low->ActiveStarts[0]->activeSelf());
    EXPECT_FALSE(low->InactiveStarts[0]->activeSelf());
    EXPECT_FALSE(high->isOpen());

    // The second platform trails by 2 units of start position plus 12 frames of later boarding,
    // about 3.2 units, so it docks roughly half a second after the first.
    ASSERT_TRUE(StepUntil([&] { return !second->isMoving(); }, 2.0f));
    EXPECT_EQ(machine->currentScore(), 4) << "an unhit bottle is worth 0";
    EXPECT_FALSE(high->isOpen());
    // The first has emptied and shrunk away; the second still does: the belt runs until both are gone.
    Seconds(0.4f);
    // The first bottle has now been docked for about 0.9 s and the second for 0.4 s, which is why
    // only one of them is gone.
    EXPECT_EQ(hit->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(MachinePlatformCreator::Instance()->isRendererOffsetActive());
    Seconds(0.6f);
    EXPECT_EQ(unhit->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(MachinePlatformCreator::Instance()->onPlatformNoodleCount(), 0);
    const float stopped = BeltV();
    Frames(5);
    EXPECT_EQ(BeltV(), stopped);
    const Vector3 rest = first->transform()->position();
    Seconds(1.0f);
    EXPECT_EQ(first->transform()->position(), rest) << "a platform stays where it stopped";
    EXPECT_TRUE(hit->gameObject()->activeSelf()) << "a delivered bottle stays, invisible";
}

TEST_F(NoodleBottleTest, APlatformReachingTheEndGameStartHandsItsBottleToTheHead) {
    gun_test::StandIn<EndGameStart>({0, 1, 25}, {10, 2, 1});
    auto* head = engine::GameObject::Create("EndGameHead")->AddComponent<EndGameHead>();
    head->transform()->SetPosition({0, 2, 40});
    NoodleObstacle* bottle = Bottle({0, 0, 10});
    Frames(1);
    Hit(10, 3);
    Bump(bottle);
    MachinePlatform* platform = PlatformOf(bottle);
    ASSERT_NE(platform, nullptr);
    // The start box is 15 units ahead of the bottle, about 2.5 s of riding.
    ASSERT_TRUE(StepUntil([&] { return !platform->isMoving(); }, 4.0f));
    // The handover has an order: the bottle changes parent as the platform stops, flies to a point
    // 1 in front of the head, is counted there with its 3 hits, and only then shrinks away. The
    // count is still 0 at this moment.
    EXPECT_EQ(bottle->transform()->parent(), head->transform());
    EXPECT_EQ(head->EatCount(), 0);
    Seconds(1.0f);
    EXPECT_TRUE(engine::Approximately(bottle->transform()->localPosition(), {0, 0, 1}, 1e-3f));
    EXPECT_EQ(head->EatCount(), 3);
    Seconds(0.35f);
    EXPECT_EQ(bottle->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(MachinePlatformCreator::Instance()->onPlatformNoodleCount(), 0);
}

}  // namespace
