/*
 * Plays scripted strokes into a small scene and checks where the steering controller puts its
 * object and how far the body under it leans. SetUp builds the runner, the steered child and the
 * body, and gives the world a ScriptedInput. A test then queues strokes and lets the clock run
 * with Seconds or Frames before it reads X, Lean or BodyYaw. Stroke times count on the world's
 * clock, not from the last wait, so later strokes in a test carry on from the sum of the earlier
 * waits. The last test drags an object on a canvas instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "runner/SplineCharacter.h"
#include "runner/SplineCharacterClampController.h"
#include "support/TestWorld.h"

using namespace Orv::SplineMovementSystem;
using engine::Vector2;
using engine::Vector3;

namespace {

// A runner at the origin seen from 10 m behind: 1 px of drag moves it about 1.5 cm with the default data.
class DragSteeringTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        // The expected positions rest on this screen and on the camera distance: 100 px comes out
        // near 1.5 m. Changing either means working out the numbers in the tests again.
        engine::Screen::Set(1080, 1920, 400.0f);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();

        auto* root = engine::GameObject::Create("Runner");
        character_ = root->AddComponent<SplineCharacter>();
        character_->SetIsControlable(true);
        // Created inactive so that RotateBody is already set when the controller first becomes
        // active.
        auto* steer = engine::GameObject::CreateInactive("Steer", root->transform());
        body_ = engine::GameObject::Create("Body", steer->transform())->transform();
        steering_ = steer->AddComponent<SplineCharacterClampController>();
        steering_->RotateBody = body_;
        steer->SetActive(true);
        input_ = std::make_shared<engine::ScriptedInput>();
        world().input().SetSource(input_);
    }
    // The query is set on EventSystem through a static call, so it is cleared here to keep one
    // test's UI rule from reaching the next.
    void TearDown() override { engine::EventSystem::SetOverUiQuery({}); }
    float X() const { return steering_->transform()->localPosition().x; }
    float Lean() const { return steering_->targetRotation().y; }
    // DeltaAngle turns the 0 to 360 reading into a signed turn from 0, so a slight lean the other
    // way, 359, counts as -1 and the near-zero checks work on both sides.
    float BodyYaw() const { return engine::DeltaAngle(0.0f, body_->localEulerAngles().y); }

    SplineCharacter* character_ = nullptr;
    SplineCharacterClampController* steering_ = nullptr;
    engine::Transform* body_ = nullptr;
    std::shared_ptr<engine::ScriptedInput> input_;
};

TEST_F(DragSteeringTest, DragMovesSidewaysWithinTheWidthAndLeansTheBody) {
    // The finger travels 100 px between 0.1 s and 0.3 s, worth about 1.5 m and still inside the
    // limit of 2. The wait ends at 0.35 s with the finger down.
    input_->Press(0.1, {540, 900}).MoveTo(0.1, {640, 900}, 0.2);
    Seconds(0.35f);
    EXPECT_NEAR(X(), 1.5f, 0.1f);
    EXPECT_GT(BodyYaw(), 1.0f);
    EXPECT_GT(Lean(), 0.0f);
    EXPECT_LE(Lean(), 30.0f);
    EXPECT_EQ(steering_->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(steering_->transform()->localPosition().z, 0.0f);

    // Past the edge it stops at +width/2, while the lean still follows the finger.
    input_->MoveTo(0.4, {1040, 900}, 0.3);
    // The clock now stands at 0.65 s and the stroke lasts until 0.7 s, so the finger is still
    // moving when the lean is read. Its 400 px would be worth about 6 m without the limit.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    float leanAtEdge = Lean();
    EXPECT_GT(leanAtEdge, 0.0f);
    EXPECT_LE(leanAtEdge, 30.0f);

    // Released: the object stays, the lean and the body straighten.
    input_->Release(0.75);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_NEAR(Lean(), 0.0f, 0.01f);
    EXPECT_NEAR(BodyYaw(), 0.0f, 0.5f);

    // And the other edge.
    input_->Press(2.5, {900, 900}).MoveTo(2.5, {0, 900}, 0.3).Release(3.0);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(X(), -2.0f);
}

TEST_F(DragSteeringTest, NothingMovesWhileTheRunnerIsNotControllable) {
    // Switched off before the press, so the whole 200 px stroke, enough to reach the edge, has to
    // be ignored.
    character_->SetIsControlable(false);
    input_->Press(0.1, {540, 900}).MoveTo(0.1, {740, 900}, 0.3).Release(0.5);
    Seconds(0.6f);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Lean(), 0.0f);
    EXPECT_EQ(BodyYaw(), 0.0f);
}

TEST_F(DragSteeringTest, ADragThatBeganOverTheUiDoesNotSteer) {
    // Points above y = 1500 count as UI. The finger leaves that zone 0.12 s into the stroke and
    // still moves 120 px sideways outside it, so the place of the press decides for the whole
    // stroke.
    engine::EventSystem::SetOverUiQuery([](Vector2 p) { return p.y > 1500; });
    input_->Press(0.1, {540, 1700}).MoveTo(0.1, {740, 1200}, 0.3).Release(0.5);
    Seconds(0.6f);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Lean(), 0.0f);
}

TEST_F(DragSteeringTest, TwoFingersSteerByTheirAverage) {
    input_->FingerDown(0.1, 1, {300, 900}).FingerDown(0.1, 2, {700, 900});
    // One finger moves 200 px right and the other 200 px left, so the average change is 0.
    // Following a single finger would push the object to an edge.
    input_->FingerMove(0.1, 1, {500, 900}, 0.2).FingerMove(0.1, 2, {500, 900}, 0.2);
    Seconds(0.4f);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    // Both fingers now move 100 px the same way. The average is worth 1.5 m, while the sum of 200
    // px would run into the limit at 2.
    input_->FingerMove(0.5, 1, {600, 900}, 0.2).FingerMove(0.5, 2, {600, 900}, 0.2);
    Seconds(0.4f);
    EXPECT_NEAR(X(), 1.5f, 0.1f);
}

TEST_F(DragSteeringTest, InertiaCarriesOnAfterReleaseOnlyWithDampening) {
    // A 40 px drag is worth 0.6 m. Without smoothing the object is there when the finger lifts; smoothing
    // alone catches up to it; smoothing with inertia carries it further.
    struct Case {
        float dampening, inertia;
        bool thereAtRelease, carriesOn;
    };
    for (Case c :
         {Case{-1.0f, 0.9f, true, false}, Case{8.0f, 0.0f, false, false}, Case{8.0f, 0.5f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.dampening << " " << c.inertia);
        // The cases share one object, so the position and the translation left over from the case
        // before are cleared first.
        steering_->transform()->SetLocalPosition({});
        steering_->remainingTranslation = {};
        steering_->Dampening = c.dampening;
        steering_->Inertia = c.inertia;
        // Earlier cases have already moved the clock on, so the stroke is timed from now and not
        // from 0.
        double t0 = world().time().unscaledTime() + 0.05;
        input_->Press(t0, {540, 900}).MoveTo(t0, {580, 900}, 0.1).Release(t0 + 0.12);
        // Ends about 0.03 s after the release: the object without smoothing has covered its 0.6 m,
        // the smoothed ones must still lag behind.
        Seconds(0.2f);
        if (c.thereAtRelease)
            EXPECT_NEAR(X(), 0.6f, 0.05f);
        else
            EXPECT_LT(X(), 0.55f);
        // Two seconds let the remaining motion die out, and the further half second proves that
        // the object has come to rest before its distance is judged.
        Seconds(2.0f);
        float rest = X();
        Seconds(0.5f);
        EXPECT_NEAR(X(), rest, 1e-3f);
        if (c.carriesOn)
            EXPECT_GT(rest, 0.75f);
        else
            EXPECT_NEAR(rest, 0.6f, 0.05f);
    }
}

TEST_F(DragSteeringTest, DampedDriftStopsAtTheEdge) {
    steering_->Dampening = 4.0f;
    steering_->Inertia = 0.95f;
    // The stroke is worth about 6.9 m in 0.1 s, so the smoothing still has a lot of motion to work
    // off when it meets the edge.
    input_->Press(0.1, {540, 900}).MoveTo(0.1, {1000, 900}, 0.1).Release(0.25);
    // Stepping one frame at a time catches an overshoot that is corrected later, which a single
    // check at the end would miss.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        ASSERT_LE(X(), 2.0f);
    }
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
}

}  // namespace

// On a canvas the drag moves the object across its parent's rectangle, by Sensitivity pixels per pixel,
// with no clamp to the movement width.
TEST_F(DragSteeringTest, AnObjectOnACanvasFollowsTheDragAcrossItsParentRectangle) {
    auto* canvas = engine::CreateUIObject("Canvas")->AddComponent<engine::Canvas>();
    canvas->Refresh();
    auto* panel = engine::CreateUIObject("Panel", canvas->transform());
    // Anchors in opposite corners with no size delta make the panel fill the canvas.
    engine::RectOf(panel)->SetAnchors({0, 0}, {1, 1});
    engine::RectOf(panel)->SetSizeDelta({0, 0});
    auto* knob = engine::CreateUIObject("Knob", panel->transform(), false);
    auto* drag = knob->AddComponent<ClampLeanDragTranslate>();
    knob->SetActive(true);
    Frames(1);
    // The result is taken as a difference from here, so it does not matter where the layout first
    // puts the knob.
    const Vector3 start = knob->transform()->position();

    input_->Press(0.1, {540, 900}).MoveTo(0.1, {640, 880}, 0.2).Release(0.4);
    Seconds(0.5f);
    const Vector3 moved = knob->transform()->position() - start;
    EXPECT_NEAR(moved.x, 100.0f * drag->Sensitivity(), 0.5f);  // far beyond the width of 4
    EXPECT_NEAR(moved.y, -20.0f * drag->Sensitivity(), 0.5f);
    EXPECT_EQ(moved.z, 0.0f);
}
