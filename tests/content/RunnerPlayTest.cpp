// The tutorial played headless from boot through the real input path: start, steer, slide, jump, finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "runner/CameraManager.h"
#include "runner/SplineCharacter.h"
#include "runner/SplineCharacterClampController.h"
#include "runner/SplineCharacterMovementController.h"
#include "runner/VirtualCameraBase.h"
#include "support/GameBoot.h"

using namespace Orv::SplineMovementSystem;
using State = CharacterLocationState;

namespace {

// Holds the runner's parts for the tests. The pointers are borrowed from the loaded level and are
// null until FindRunner has run, so the helpers below may be called only after it.
class RunnerPlayTest : public testing_support::GameBootTest {
  protected:
    // Call once the level is loaded. The movement, the follower and the body sit on the
    // character's own object, while the steering is found among its children.
    void FindRunner() {
        character_ = world().FindComponent<SplineCharacter>();
        ASSERT_NE(character_, nullptr);
        movement_ = character_->GetComponent<SplineCharacterMovementController>();
        follower_ = character_->GetComponent<engine::SplineFollower>();
        steering_ = character_->GetComponentInChildren<SplineCharacterClampController>();
        body_ = character_->GetComponent<engine::Rigidbody>();
    }
    // The follower's position is a fraction of the spline, so it is scaled by the length: 0.25 of
    // a 200 m track gives 50 m.
    float Travelled() const {
        return static_cast<float>(follower_->percent()) * follower_->spline()->length();
    }
    // Measured in the parent's space, so it is the shift to the side and does not change as the
    // runner moves along the track.
    float SideX() const { return steering_->transform()->localPosition().x; }
    // DeltaAngle makes the yaw signed. Euler angles may be read as 0 to 360, so a lean of 10
    // degrees to the left would come out as 350 instead of -10.
    float BodyYaw() const { return engine::DeltaAngle(0.0f, steering_->RotateBody->localEulerAngles().y); }

    SplineCharacter* character_ = nullptr;
    SplineCharacterMovementController* movement_ = nullptr;
    engine::SplineFollower* follower_ = nullptr;
    SplineCharacterClampController* steering_ = nullptr;
    engine::Rigidbody* body_ = nullptr;
};

TEST_F(RunnerPlayTest, TheTutorialPlaysFromThePressToTheFinish) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnSceneLoaded") == 1; }, 5.0f));
    FindRunner();
    EXPECT_EQ(character_->gameObject()->scene().name(), "TutorialLevel");
    // Time passes without input, so the zero distance below shows that the runner is waiting and
    // not merely that no frame has run.
    Seconds(0.5f);
    EXPECT_EQ(character_->CurrentCharacterLocationState(), State::OnGround);
    EXPECT_EQ(Travelled(), 0.0f);  // waits for the press
    EXPECT_FALSE(character_->IsControlable());

    // The level shows the initial camera, aimed at the runner's "Graphic".
    auto* initial = world().FindComponent<VirtualCameraInitial>();
    auto* runnerCamera = world().FindComponent<VirtualCameraRunner>();
    auto* brain = world().FindComponent<engine::CameraBrain>();
    ASSERT_TRUE(initial && runnerCamera && brain);
    EXPECT_EQ(CameraManager::Instance()->CurrentActiveCamera(), initial);
    EXPECT_EQ(brain->ActiveVirtualCamera(), initial->Camera());
    EXPECT_EQ(initial->Camera()->Follow(), character_->transform()->Find("Graphic"));

    // A press starts the level; the runner camera blends in over half a second; the runner follows the
    // track at the default speed.
    input_->Press(Now() + 0.05, {540, 900}).Release(Now() + 0.15);
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
    // One more frame lets the camera brain take up the switch, so the blend is caught while it is
    // under way.
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), runnerCamera->Camera());
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->DefaultBlend().style, engine::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain->DefaultBlend().time, 0.5f);
    // As long as the blend itself, and one frame of it has already passed, so it must be over now.
    Seconds(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(engine::Approximately(brain->transform()->position(),
                                      runnerCamera->Camera()->State().position, 1e-3f));
    EXPECT_TRUE(character_->CanMoveForward());
    float before = Travelled();
    // One second at the default speed of 6, so the distance gained equals the speed.
    Seconds(1.0f);
    EXPECT_NEAR(Travelled() - before, 6.0f, 0.2f);

    // A drag to the right moves it sideways up to the edge and leans the body; released, the body
    // straightens.
    const double drag = Now() + 0.05;
    // The finger moves 500 pixels to the right in 0.4 s, far enough to press the runner against
    // the edge, then rests 0.1 s before it lifts.
    input_->Press(drag, {540, 900}).MoveTo(drag, {1040, 900}, 0.4).Release(drag + 0.5);
    float maxYaw = 0.0f, maxX = 0.0f;
    // The largest values are gathered frame by frame, because the lean fades again and a single
    // reading at the end could miss it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        maxYaw = std::max(maxYaw, BodyYaw());
        maxX = std::max(maxX, SideX());
    }
    // Half of the width of 4: the runner can move 2 to either side of the middle.
    EXPECT_FLOAT_EQ(maxX, 2.0f);  // MovementWidth 4
    EXPECT_GT(maxYaw, 5.0f);
    EXPECT_LE(maxYaw, 30.0f);
    Seconds(1.5f);
    // Letting go straightens the body but does not steer it back to the middle.
    EXPECT_FLOAT_EQ(SideX(), 2.0f);
    EXPECT_NEAR(BodyYaw(), 0.0f, 0.5f);

    // The slide area blends the speed up to the slide speed and back down after it.
    ASSERT_TRUE(StepUntil([&] { return character_->IsSliding(); }, 10.0f));
    // Time for the speed to blend from 6 up to 8. The same wait follows the area's end, where it
    // has to come back to 6.
    Seconds(1.0f);
    EXPECT_NEAR(movement_->currentSpeed(), 8.0f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !character_->IsInSlideArea(); }, 10.0f));
    Seconds(1.05f);
    EXPECT_NEAR(movement_->currentSpeed(), 6.0f, 0.05f);

    // The jump pad past the bend throws it; it lands on the ground and blends its rotation back.
    ASSERT_TRUE(
        StepUntil([&] { return character_->CurrentCharacterLocationState() == State::OnAir; }, 30.0f));
    // On the track the body is kinematic and moved by the follower; in the air it is handed to
    // physics, and landing makes it kinematic again.
    EXPECT_FALSE(body_->isKinematic());
    float peak = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition also records the height on every step, as the top of the jump lies
            // between the two states being waited for.
            peak = std::max(peak, character_->transform()->position().y);
            return character_->CurrentCharacterLocationState() == State::OnGround;
        },
        5.0f));
    EXPECT_GT(peak, 2.0f);
    EXPECT_TRUE(body_->isKinematic());
    // Just after landing the follower does not yet set the rotation, so the turn back to the track
    // can be blended. About two seconds later it takes over again, and the runner must then match
    // the track's direction.
    EXPECT_FALSE(follower_->motion.applyRotation());
    Seconds(2.1f);
    EXPECT_TRUE(follower_->motion.applyRotation());
    EXPECT_TRUE(
        engine::Approximately(character_->transform()->rotation(), follower_->result().rotation, 0.5f));

    // The finish completes the stage and stops the runner.
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnStageSuccess") == 1; }, 20.0f));
    EXPECT_FALSE(character_->CanMoveForward());
    EXPECT_FALSE(character_->IsControlable());
    // The distance must be exactly equal a second later, so even a slow drift past the finish
    // fails the test.
    float atFinish = Travelled();
    Seconds(1.0f);
    EXPECT_EQ(Travelled(), atFinish);
    EXPECT_NEAR(follower_->percent(), 0.95, 0.01);
    // Covers the whole run, so an error logged anywhere since boot fails it.
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(RunnerPlayTest, ATrackErrorFailsTheLevelLoadAndNothingOfItIsBuilt) {
    // The broken level has to be in place before Boot, which loads it. Its jump pad lies at 1.4,
    // past the end of the track at 1.
    UseLevelFile("TutorialLevel", R"({"name": "TutorialLevel", "version": 1,
        "track": { "points": [[0, 0, 0], [0, 0, 50]] },
        "items": [{ "kind": "jumpPad", "percent": 1.4 }]})");
    const auto file = assets_.path() / "levels" / "TutorialLevel.json";
    Boot();
    // No event marks a failed load, so the test waits a fixed time, long enough that a sound level
    // would have been loaded.
    Seconds(4.0f);
    EXPECT_EQ(events_.count("OnSceneLoaded"), 0);
    EXPECT_EQ(world().FindComponent<SplineCharacter>(true), nullptr);
    EXPECT_EQ(world().FindComponent<engine::Spline>(true), nullptr);
    // There is exactly one error, so the three counts below, each of one, must all find the same
    // message: it carries the file, the place and the reason together.
    ASSERT_EQ(log_.errors(), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, file.string()), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "$.items[0].percent"), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "outside 0 to 1"), 1);
}

}  // namespace
