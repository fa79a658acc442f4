/*
 * Runs the complete runner from RunnerRig and checks how it changes between two modes: held on the
 * track as a kinematic body with a trigger collider, and thrown by physics as a free body with a
 * solid one. A jump takes it off the track, and a landing on ground puts it back at once, except
 * for the rotation, which returns when a tween has finished. The blend between running and sliding
 * speed is checked on its own.
 */
#include <gtest/gtest.h>

#include "RunnerRig.h"
#include "runner/Jumper.h"
#include "runner/RunnerTween.h"
#include "support/TestWorld.h"

using namespace runner_test;
using engine::Vector3;
using State = CharacterLocationState;

namespace {

class TrackFollowerTest : public testing_support::WorldTest {};

TEST_F(TrackFollowerTest, StartsWhereItStandsAndAdvancesOnlyWhenAllowed) {
    RunnerRig rig(0.3);
    EXPECT_NEAR(rig.follower->percent(), 0.3, 1e-4);
    EXPECT_TRUE(rig.body->isKinematic());
    EXPECT_EQ(rig.body->constraints(), 122u);
    EXPECT_TRUE(rig.mainColliderIsTrigger());
    EXPECT_FALSE(rig.follower->follow);
    EXPECT_TRUE(rig.follower->useTriggers);

    Seconds(1.0f);
    EXPECT_EQ(rig.character->CurrentCharacterLocationState(), State::OnGround);
    EXPECT_NEAR(rig.position().z, 30.0f, 1e-3f);
    // The speed already reads 6 although the runner has not moved for a second: the permission
    // holds it back, not the speed.
    EXPECT_EQ(rig.movement->currentSpeed(), 6.0f);

    rig.character->SetCanMoveForward(true);
    // One second at a speed of 6 leads from z = 30 to 36; the tolerance leaves room for about a
    // frame of travel.
    Seconds(1.0f);
    EXPECT_NEAR(rig.position().z, 36.0f, 0.15f);
    rig.character->SetCanMoveForward(false);
    float stopped = rig.position().z;
    Seconds(0.5f);
    EXPECT_EQ(rig.position().z, stopped);
}

TEST_F(TrackFollowerTest, SlideBlendsTheSpeedAndAStopBlendsBackFromWhereItIs) {
    RunnerRig rig;
    // Lets the first ground report arrive, since entering a slide area in the air would not start
    // a slide.
    Frames(2);
    rig.character->OnEnterSlideArea();
    // The speed goes from 6 to 8, and half a second falls in the middle of that blend.
    Seconds(0.5f);
    const float halfway = rig.movement->currentSpeed();
    EXPECT_GT(halfway, 6.5f);
    EXPECT_LT(halfway, 8.0f);
    rig.character->OnExitSlideArea();
    // After one frame the speed lies just below its last value, so the way back starts from there
    // and does not jump to 8 or 6 first.
    Frames(1);
    EXPECT_LT(rig.movement->currentSpeed(), halfway);
    EXPECT_GT(rig.movement->currentSpeed(), 6.0f);
    Seconds(0.5f);
    EXPECT_GT(rig.movement->currentSpeed(), 6.0f);  // the full blend duration, not what was left of it
    // About 1.1 s have now passed since the exit, enough for the whole blend back to 6.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(rig.movement->currentSpeed(), 6.0f);

    rig.character->OnEnterSlideArea();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(rig.movement->currentSpeed(), 8.0f);
}

TEST_F(TrackFollowerTest, AJumpPadThrowsTheRunnerAndTheLandingBlendsItBack) {
    RunnerRig rig;
    auto* pad = AddBox("Pad", 0, {0, 0.25f, 10}, {3, 0.5f, 1}, true)->gameObject()->AddComponent<Jumper>();
    rig.character->SetCanMoveForward(true);
    bool airborne = false;
    float peak = 0.0f;
    // The checks sit inside the listener to show that the switch to physics is complete by the
    // time it hears of OnAir.
    rig.character->OnCharacterLocationChanged.AddListener([&](State s) {
        if (s != State::OnAir) return;
        airborne = true;
        EXPECT_FALSE(rig.body->isKinematic());
        EXPECT_FALSE(rig.mainColliderIsTrigger());
        EXPECT_FALSE(rig.follower->motion.applyPositionY);
        EXPECT_FALSE(rig.follower->motion.applyRotation());
    });
    // The airborne flag is needed because the runner is also on the ground before it reaches the
    // pad, and the loop would end there. The limit of 300 frames ends the loop if it never lands.
    for (int i = 0;
         i < 60 * 5 && !(airborne && rig.character->CurrentCharacterLocationState() == State::OnGround);
         ++i) {
        Frames(1);
        peak = std::max(peak, rig.position().y);
    }
    ASSERT_TRUE(airborne);
    EXPECT_FALSE(pad->isActive());
    EXPECT_GT(peak, 2.5f);
    EXPECT_GT(rig.position().z, 15.0f);  // carried forward during the flight
    // Back on the track, with the rotation still blending.
    EXPECT_TRUE(rig.body->isKinematic());
    EXPECT_TRUE(rig.mainColliderIsTrigger());
    EXPECT_TRUE(rig.follower->motion.applyPositionY);
    EXPECT_FALSE(rig.follower->motion.applyRotation());
    EXPECT_TRUE(RunnerTween::IsTweening(rig.movement->rotationTweenId()));
    Seconds(2.1f);
    EXPECT_TRUE(rig.follower->motion.applyRotation());
    EXPECT_NEAR(rig.position().y, 0.0f, 1e-3f);
}

TEST_F(TrackFollowerTest, AJumpDuringTheLandingBlendKeepsRotationOffUntilTheNextLanding) {
    RunnerRig rig;
    Frames(2);  // the first ground report runs a landing blend too
    ASSERT_TRUE(RunnerTween::IsTweening(rig.movement->rotationTweenId()));
    // The jump has to kill the running blend. Left alive, that blend would switch the rotation
    // back on at its end, before the blend of the next landing is done.
    rig.movement->Jump(500.0f);
    Seconds(1.0f);
    EXPECT_EQ(rig.character->CurrentCharacterLocationState(), State::OnAir);
    Seconds(1.5f);  // the killed blend would have completed by now
    EXPECT_FALSE(rig.follower->motion.applyRotation());
    Seconds(3.0f);  // landed, and its blend completed
    EXPECT_EQ(rig.character->CurrentCharacterLocationState(), State::OnGround);
    EXPECT_TRUE(rig.follower->motion.applyRotation());
}

TEST_F(TrackFollowerTest, ALandingOnAPlatformLeavesTheRunnerToPhysics) {
    RunnerRig rig(0.0, false);
    // The same box as the rig's own ground but on the platform layer, so the layer alone makes the
    // difference.
    AddBox("Platform", content::kPlatformLayer, {0, -0.5f, 50}, {20, 1, 120});
    Frames(2);
    EXPECT_EQ(rig.character->CurrentCharacterLocationState(), State::OnPlatform);
    rig.movement->Jump(300.0f);
    Seconds(2.0f);
    EXPECT_EQ(rig.character->CurrentCharacterLocationState(), State::OnPlatform);
    // A landing on ground would make the body kinematic again. Here it stays free, and its solid
    // collider is what holds it up, so the height is compared with a wider tolerance.
    EXPECT_FALSE(rig.body->isKinematic());
    EXPECT_FALSE(rig.mainColliderIsTrigger());
    EXPECT_NEAR(rig.position().y, 0.0f, 0.05f);  // resting on the platform
}

}  // namespace
