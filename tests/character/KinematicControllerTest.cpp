/*
 * Drives a character through the states of its controller (falling, grounded, sliding, jumping,
 * rising) in small scenes built from boxes. A test gives input through Move and Jump, steps
 * frames, and reads the state, the momentum and the recorded landings and jumps. Input is given
 * per frame, while the state changes in the fixed steps, so a change can show a frame or two after
 * its cause. Most tests first let the character settle on the ground, then clear the landing this
 * caused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CharacterRig.h"
#include "engine/mover/CharacterMover.h"
#include "support/TestWorld.h"

using namespace character_test;
using State = KinematicCharacterController::ControllerState;

namespace {

class KinematicControllerTest : public testing_support::WorldTest {
  protected:
    // One frame of 1/60 s (the fixed step is 0.02 s, so some frames take no step).
    void Frame(Walker& w, Vector3 direction = {}) {
        // Goes in before the frame that is to use it. In the air this call also clears a pending
        // jump, so tests that hold a jump use Frames instead.
        w.controller->Move(direction);
        Frames(1);
    }
    // Steps frames with the given input until `state` (true) or `seconds` ran out (false).
    bool WalkUntil(Walker& w, State state, Vector3 direction = {}, float seconds = 3.0f) {
        // Three seconds make 180 frames. The state is read before each one, so a character already
        // in it returns at once, with no time passed.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (w.state() == state) return true;
            Frame(w, direction);
        }
        // Looks once more, as the last frame may have brought the state about.
        return w.state() == state;
    }
    void Watch(Walker& w) {
        w.controller->OnLand.AddListener([this](Vector3 m) { landings_.push_back(m); });
        w.controller->OnJump.AddListener([this](Vector3 m) { jumps_.push_back(m); });
    }
    static float Up(Vector3 v) { return v.y; }
    static float Across(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

    std::vector<Vector3> landings_, jumps_;
};

TEST_F(KinematicControllerTest, StartsFallingAndSettlesOnTheGroundWithOneLanding) {
    AddFloor();
    Walker w({0.0f, 1.0f, 0.0f});
    Watch(w);
    EXPECT_EQ(w.state(), State::Falling);
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    // Half a second more, in which a repeated landing or a slow sinking would show.
    Frames(30);
    EXPECT_EQ(w.state(), State::Grounded);
    EXPECT_NEAR(w.position().y, 0.0f, 1e-3f);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(landings_.size(), 1u);
    EXPECT_LT(Up(landings_[0]), -1.0f);  // the momentum as it was when it touched down
    EXPECT_TRUE(w.controller->IsGrounded());
    EXPECT_EQ(w.controller->GetMomentum(), Vector3::zero());
}

TEST_F(KinematicControllerTest, WalkingOffALedgeKeepsTheWalkingSpeedLessTheAirShare) {
    AddBox("Ledge", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    // The ledge ends at z = 5, where this lower floor begins. Its top is at y = -3, so the
    // character drops 3 m onto it.
    AddBox("Below", {0.0f, -3.5f, 20.0f}, {10.0f, 1.0f, 30.0f});
    Walker w({0.0f, 0.0f, 0.0f});
    Watch(w);
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    // Drops the landing from settling, so that what follows counts from zero.
    landings_.clear();
    ASSERT_TRUE(WalkUntil(w, State::Falling, {0.0f, 0.0f, 1.0f}));
    const CharacterMovementData data;
    // (MoveSpeed - MoveSpeed x airControl) of momentum, plus the air-controlled walk on top.
    EXPECT_NEAR(Across(w.controller->GetMomentum()), data.MoveSpeed * (1.0f - data.airControl), 0.05f);
    // The two shares add up to the full walking speed again: leaving the ledge does not slow the
    // character down.
    EXPECT_NEAR(Across(w.controller->GetVelocity()), data.MoveSpeed, 0.1f);
    EXPECT_NEAR(Across(w.controller->GetMovementVelocity()), data.MoveSpeed * data.airControl, 1e-3f);
    EXPECT_TRUE(landings_.empty());
    ASSERT_TRUE(WalkUntil(w, State::Grounded, {0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(landings_.size(), 1u);
    EXPECT_NEAR(w.position().y, -3.0f, 1e-3f);
}

TEST_F(KinematicControllerTest, SteepGroundSlidesWithoutALandingAndLeavingItOntoFlatGroundLands) {
    auto data = Data();
    // Below the 60 degrees of the slope, which makes it too steep to stand on.
    data->CharacterMovementData.slopeLimit = 45.0f;
    AddFloor();
    // A 60 degree slope rising toward +x from x = 2.
    const Quaternion tilt = Quaternion::Euler(0.0f, 0.0f, 60.0f);
    // The offset is turned along with the box, half its length along and half its thickness down,
    // so the lower edge of its upper face lies exactly at x = 2 on the floor.
    AddBox("Slope", Vector3{2.0f, 0.0f, 0.0f} + tilt * Vector3{3.0f, -0.25f, 0.0f}, {6.0f, 0.5f, 6.0f}, tilt);
    Walker w({0.5f, 0.0f, 0.0f}, data);
    Watch(w);
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    landings_.clear();
    ASSERT_TRUE(WalkUntil(w, State::Sliding, {1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(landings_.empty());
    EXPECT_TRUE(w.controller->IsGrounded());
    EXPECT_TRUE(w.controller->IsSliding());
    // Let go: it slides down and back onto the floor.
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    // Only the change from sliding to flat ground counts as a landing, and it counts once.
    EXPECT_EQ(landings_.size(), 1u);
    EXPECT_LT(w.position().x, 2.5f);
}

TEST_F(KinematicControllerTest, AHeldJumpRisesAtJumpSpeedForAtMostItsDurationThenRisesAndFalls) {
    AddFloor();
    Walker w({0.0f, 0.0f, 0.0f});
    Watch(w);
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    landings_.clear();
    w.controller->Jump();  // held: nothing calls Move, so nothing clears it
    float jumpingFor = 0.0f;
    std::vector<State> seen{w.state()};
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        if (w.state() == State::Jumping) {
            jumpingFor += 1.0f / 60.0f;
            EXPECT_FLOAT_EQ(Up(w.controller->GetMomentum()), CharacterMovementData{}.jumpSpeed);
        }
        // Records changes only, so the list reads as the path through the states however many
        // frames each one lasts.
        if (seen.back() != w.state()) seen.push_back(w.state());
        // Let go on the way down; held on landing, it would jump again.
        if (w.state() == State::Falling) w.controller->JumpInput = false;
    }
    ASSERT_EQ(jumps_.size(), 1u);
    EXPECT_FLOAT_EQ(Up(jumps_[0]), CharacterMovementData{}.jumpSpeed);
    EXPECT_EQ(seen, (std::vector<State>{State::Grounded, State::Jumping, State::Rising, State::Falling,
                                        State::Grounded}));
    // Time is counted in whole frames, so the bounds leave some room: 11 to 14 frames, or 0.183 s
    // to 0.233 s, fit between them.
    EXPECT_GT(jumpingFor, 0.18f);
    EXPECT_LT(jumpingFor, 0.25f);
    EXPECT_EQ(landings_.size(), 1u);
}

TEST_F(KinematicControllerTest, ReleasingTheJumpEndsThePushOnTheSecondFrameAfter) {
    AddFloor();
    Walker w({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(WalkUntil(w, State::Grounded));
    w.controller->Jump();
    Frames(3);
    ASSERT_EQ(w.state(), State::Jumping);
    // Cleared directly instead of through Move, so no direction is given along with it.
    w.controller->JumpInput = false;
    Frames(1);  // the frame of the release: the request reads as released, the push goes on
    Frames(1);  // the next: "let go" is flagged, and the coming step ends the push
    EXPECT_EQ(w.state(), State::Jumping);
    // A single frame may hold no fixed step. Two last 0.033 s, more than one step of 0.02 s, so
    // the push has ended by then.
    Frames(2);
    EXPECT_EQ(w.state(), State::Rising);
}

TEST_F(KinematicControllerTest, MovingInTheAirClearsAPendingJumpRequest) {
    AddFloor();
    // Starts 2 m up, so the first request is made in the air.
    Walker w({0.0f, 2.0f, 0.0f});
    w.controller->Jump();
    Frame(w, {0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(w.controller->JumpInput);
    ASSERT_TRUE(WalkUntil(w, State::Grounded, {0.0f, 0.0f, 1.0f}));
    w.controller->Jump();
    Frame(w, {0.0f, 0.0f, 1.0f});  // on the ground the request stays, and the jump starts
    EXPECT_TRUE(w.controller->JumpInput);
    Frames(2);
    EXPECT_EQ(w.state(), State::Jumping);
}

TEST_F(KinematicControllerTest, ACeilingHitWhileJumpingOrRisingEndsTheRise) {
    for (float ceiling : {2.5f, 4.5f}) {  // hit while the push lasts (it lifts 2.2 m), and after it
        SCOPED_TRACE(ceiling);
        // Each height gets an empty world, or the lower ceiling would still be there for the
        // second.
        RestartWorld();
        AddFloor();
        // The box is 0.5 thick and its middle lies 0.25 above the given height, so its underside
        // is exactly there.
        AddBox("Ceiling", {0.0f, ceiling + 0.25f, 0.0f}, {4.0f, 0.5f, 4.0f}, Quaternion::identity(),
               content::kObstacleLayer);
        Walker w({0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(WalkUntil(w, State::Grounded));
        w.controller->Jump();
        std::vector<State> seen{w.state()};
        float highest = 0.0f;
        // Stops at the first fall after the jump, or after a second at the latest.
        for (int i = 0; i < 60 && !(seen.size() > 1 && w.state() == State::Falling); ++i) {
            Frames(1);
            // The position is at the feet, so the height is added to get the top of the head.
            highest = std::max(highest, w.position().y + content::kCharacterHeight);
            if (seen.back() != w.state()) seen.push_back(w.state());
        }
        ASSERT_EQ(w.state(), State::Falling);
        EXPECT_LE(Up(w.controller->GetMomentum()), 0.0f);
        EXPECT_NEAR(highest, ceiling, 0.05f);
        // There are at least two entries here: the list began with Grounded, and the state is now
        // Falling.
        const State before = seen[seen.size() - 2];
        EXPECT_EQ(before, ceiling < 3.0f ? State::Jumping : State::Rising);
    }
}

TEST_F(KinematicControllerTest, WithoutControlItIgnoresDirectionsButStillFalls) {
    AddFloor();
    Walker w({0.0f, 3.0f, 0.0f});
    // The Walker hands out control when it is made, so it is taken away afterwards.
    w.character->SetIsControlable(false);
    ASSERT_TRUE(WalkUntil(w, State::Grounded, {1.0f, 0.0f, 1.0f}));
    // One more frame with a direction, now on the ground, where walking would otherwise begin.
    Frame(w, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(w.controller->MovementDirection, Vector3::zero());
    EXPECT_NEAR(w.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(w.position().y, 0.0f, 1e-3f);
}

TEST_F(KinematicControllerTest, LocalMomentumFollowsTheCharactersTurn) {
    auto data = Data();
    data->CharacterMovementData.useLocalMomentum = true;
    Walker w({0.0f, 5.0f, 0.0f}, data);
    // Given while the character still faces +z. No frame is run, so neither gravity nor friction
    // has a part in the result.
    w.controller->AddMomentum({0.0f, 0.0f, 2.0f});
    w.character->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Vector3 m = w.controller->GetMomentum();
    // A quarter turn about the vertical takes +z to +x, and the 2 units go along with it.
    EXPECT_NEAR(m.x, 2.0f, 1e-4f);
    EXPECT_NEAR(m.z, 0.0f, 1e-4f);
}

}  // namespace
