/*
 * Plays scripted pointer and finger input into the input manager and checks the events that come
 * out: game and level start, taps, touches, swipes and drag positions. Script times are absolute
 * world times in seconds, so later steps in a test must be scheduled after the time already run.
 * Presses pass an over-UI check first, and swipe lengths are measured in centimetres through the
 * screen's density. The swipe direction and the density factor are static, so they are shared by
 * all managers and outlive a single test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "services/InputManager.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

using engine::Vector2;
using Orv::Core::InputManager;
using Orv::Core::Swipe;

namespace {

constexpr float kDpi = 326.0f;
// 326 dots per inch divided by 2.54 cm per inch gives about 128.35 pixels per centimetre.
const float kDpcm = kDpi / 2.54f;

class InputManagerTest : public testing_support::WorldTest {
  protected:
    InputManagerTest() {
        // The density has to be set before the manager is created, because the manager derives its
        // pixels per centimetre from the screen at that point.
        engine::Screen::Set(1080, 1920, kDpi);
        // Static swipe state left by an earlier test would otherwise show up as a swipe in this
        // one.
        InputManager::swipeEnded = false;
        InputManager::swipeDirection = Swipe::None;
        m_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        // The UI scene's event system (an empty one: tests say what is over UI themselves).
        ui_ = engine::GameObject::Create("EventSystem")->AddComponent<engine::UIEventSystem>();
        input_ = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        world().input().SetSource(script_);
        events_.Watch(m_.game->OnGameStart, "game start");
        events_.Watch(m_.levels->OnLevelStart, "level start");
        events_.Watch(input_->OnTapDown, "tap down");
        events_.Watch(input_->OnTapInput, "tap");
        events_.Watch(input_->OnTapUp, "tap up");
        events_.Watch(input_->OnSwipeFail, "swipe fail");
        input_->OnSwipeDetected.AddListener([this](Swipe s, Vector2 v) { swipes_.push_back({s, v}); });
    }
    // The over-UI query and the screen are global, and some queries capture locals of their test,
    // so both are reset here.
    ~InputManagerTest() override {
        engine::EventSystem::SetOverUiQuery({});
        engine::Screen::Set(1080, 1920, 440.0f);
    }
    // Press now (plus a frame), drag by `cm` centimetres over `seconds`, release.
    void SwipeBy(Vector2 cm, float seconds) {
        // The press lies slightly ahead of the current time so that it falls into a coming frame
        // instead of the past.
        const double at = world().time().unscaledTime() + 0.01;
        const Vector2 from{500, 900};
        script_->Drag(at, from, from + cm * kDpcm, seconds);
        // The extra 0.1 s covers the 0.01 s lead and leaves frames in which the release is
        // handled.
        Seconds(seconds + 0.1f);
    }

    struct Detected {
        Swipe direction;
        Vector2 velocity;
    };
    std::shared_ptr<engine::ScriptedInput> script_ = std::make_shared<engine::ScriptedInput>();
    testing_support::ManagerSet m_;
    InputManager* input_ = nullptr;
    engine::UIEventSystem* ui_ = nullptr;
    testing_support::EventRecorder events_;
    std::vector<Detected> swipes_;
};

TEST_F(InputManagerTest, TheFirstPressStartsGameAndLevelOnce) {
    // The second press comes after game and level have started, so neither event may be raised
    // again.
    script_->Press(0.1, {540, 960}).Release(0.15).Press(0.5, {540, 960}).Release(0.6);
    Seconds(1.0f);
    EXPECT_EQ(events_.count("game start"), 1);
    EXPECT_EQ(events_.count("level start"), 1);
    EXPECT_TRUE(m_.game->IsGameStarted());
    EXPECT_TRUE(m_.levels->IsLevelStarted());
}

TEST_F(InputManagerTest, APressOverUiIsIgnoredEntirely) {
    // The top quarter of the screen is a button.
    engine::EventSystem::SetOverUiQuery([](Vector2 p) { return p.y > 1440; });
    // Both ends of the drag are at y 1600, above the 1440 limit, so not even a tap down or a swipe
    // may come out of it.
    script_->Drag(0.1, {540, 1600}, {900, 1600}, 0.2);
    Seconds(0.5f);
    EXPECT_TRUE(events_.entries().empty());
    EXPECT_TRUE(swipes_.empty());
    EXPECT_FALSE(m_.levels->IsLevelStarted());

    // At y 400 the press is clear of the button, which shows that the blocked drag left nothing
    // stuck.
    script_->Press(0.6, {540, 400}).Release(0.65);
    Seconds(0.3f);
    EXPECT_EQ(events_.count("level start"), 1);
}

TEST_F(InputManagerTest, APressBeforeTheUiSceneIsThereStartsNothing) {
    // Without an active event system the manager cannot tell whether a press hits UI, so the press
    // has to be dropped completely, not kept for later.
    ui_->gameObject()->SetActive(false);
    script_->Press(0.1, {540, 960}).Release(0.15);
    Seconds(0.3f);
    EXPECT_TRUE(events_.entries().empty());
    EXPECT_FALSE(m_.game->IsGameStarted());

    ui_->gameObject()->SetActive(true);
    script_->Press(0.4, {540, 960}).Release(0.45);
    Seconds(0.3f);
    EXPECT_EQ(events_.count("level start"), 1);
}

TEST_F(InputManagerTest, TheUiIsAskedOnlyInFramesWherePointerInputCanAct) {
    int asked = 0;
    engine::EventSystem::SetOverUiQuery([&asked](Vector2) {
        ++asked;
        return false;
    });
    // Moves the pointer without pressing it.
    script_->MoveTo(0.0, {540, 900}, 0.0);
    Seconds(0.5f);
    EXPECT_EQ(asked, 0) << "no press, no release: nothing to ask";
    script_->Drag(0.6, {100, 900}, {500, 900}, 0.2);
    while (swipes_.empty() && engine::Time::time() < 2.0f) Frames(1);
    // The loop above steps one frame at a time and ends in the frame that detects the swipe, so
    // the count below covers just that far. Its time limit keeps a missing swipe from hanging the
    // test.
    ASSERT_EQ(swipes_.size(), 1u);
    EXPECT_EQ(asked, 2) << "the press and the release";
    Frames(1);
    EXPECT_EQ(asked, 3) << "the frame that clears the swipe's direction";
    EXPECT_FALSE(InputManager::IsSwiping());
    Seconds(0.5f);
    EXPECT_EQ(asked, 3);

    // With this on, a swipe can fire before the release, so each of the two frames asks once and
    // the count goes from 3 to 5.
    input_->triggerSwipeAtMinLength = true;
    Frames(2);
    EXPECT_EQ(asked, 5) << "swipes that fire while held are looked for every frame";
}

TEST_F(InputManagerTest, AFingerOverUiBlocksThePointerToo) {
    engine::EventSystem::SetOverUiQuery([](Vector2 p) { return p.y > 1440; });
    // The pointer itself is clear of the UI at y 400, but the finger put down at the same moment
    // is at y 1600, and that alone blocks the press.
    script_->FingerDown(0.1, 3, {540, 1600}).Press(0.1, {540, 400});
    Seconds(0.3f);
    EXPECT_FALSE(m_.levels->IsLevelStarted());
}

TEST_F(InputManagerTest, ReportsEachNewTouchWithTheTouchCount) {
    std::vector<int> counts;
    input_->OnTouch.AddListener([&](int n) { counts.push_back(n); });
    // Finger 1 reports 1 and finger 2 reports 2. Lifting finger 1 reports nothing, and finger 5
    // then makes two touches again, hence 1, 2, 2.
    script_->FingerDown(0.1, 1, {100, 100})
        .FingerDown(0.2, 2, {200, 200})
        .FingerUp(0.3, 1)
        .FingerDown(0.4, 5, {1, 1});
    Seconds(0.5f);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2}));
}

TEST_F(InputManagerTest, AShortPressIsATapBetweenDownAndUp) {
    // Held for 0.15 s, this counts as a tap, raised after the down and before the up. The second
    // press is held for 0.3 s and gives only down and up.
    script_->Press(0.1, {540, 960}).Release(0.25);
    Seconds(0.4f);
    EXPECT_EQ(events_.names(),
              (std::vector<std::string>{"game start", "level start", "tap down", "tap", "tap up"}));
    events_.Clear();
    script_->Press(0.5, {540, 960}).Release(0.8);
    Seconds(0.5f);
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"tap down", "tap up"}));
}

TEST_F(InputManagerTest, DotsPerCentimetreComeFromTheScreen) {
    EXPECT_NEAR(InputManager::dpcm, 128.35f, 0.01f);
    // A density of 0 is replaced by 72 dpi, and 72 / 2.54 is about 28.35.
    EXPECT_NEAR(InputManager::DpcmFor(0.0f), 28.35f, 0.01f);
    EXPECT_NEAR(InputManager::DpcmFor(254.0f), 100.0f, 1e-4f);

    // A screen that does not know its density reports 0; the manager's own fallback applies.
    engine::Screen::Set(1080, 1920, 0.0f);
    EXPECT_EQ(engine::Screen::dpi(), 0.0f);
    // Creating another manager recomputes the shared static factor, now from the unknown density.
    engine::GameObject::Create("Another")->AddComponent<InputManager>();
    EXPECT_NEAR(InputManager::dpcm, 72.0f / 2.54f, 1e-4f);
}

TEST_F(InputManagerTest, SwipesAreClassifiedAndTimed) {
    struct Case {
        const char* name;
        Vector2 cm;
        float seconds;
        bool eight;
        Swipe expected;  // None: rejected
        bool fails;
    };
    // Equal parts of the square root of 2 give a 45 degree swipe exactly 2 cm long. With four
    // directions this tie goes to Up; with eight it is UpRight.
    const float d = std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"right 2 cm quick", {2, 0}, 0.3f, false, Swipe::Right, false},
        {"left", {-2, 0}, 0.3f, false, Swipe::Left, false},
        {"down", {0, -1}, 0.3f, false, Swipe::Down, false},
        {"45 deg, four directions", {d, d}, 0.3f, false, Swipe::Up, false},
        {"45 deg, eight directions", {d, d}, 0.3f, true, Swipe::UpRight, false},
        {"20 deg off right, eight", {1.88f, 0.68f}, 0.3f, true, Swipe::Right, false},
        {"down-left, eight", {-1, -1}, 0.3f, true, Swipe::DownLeft, false},
        {"held 1.5 s", {2, 0}, 1.5f, false, Swipe::Right, true},
        {"too short", {0.4f, 0}, 0.3f, false, Swipe::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input_->useEightDirections = c.eight;
        swipes_.clear();
        events_.Clear();
        SwipeBy(c.cm, c.seconds);
        // The 1.5 s case names Right as its direction, yet it was held too long: no swipe may be
        // detected and one failure is raised. The 0.4 cm case is under the minimum length and
        // raises neither.
        if (c.expected == Swipe::None || c.fails) {
            EXPECT_TRUE(swipes_.empty());
        } else {
            ASSERT_EQ(swipes_.size(), 1u);
            EXPECT_EQ(swipes_[0].direction, c.expected);
            EXPECT_NEAR(swipes_[0].velocity.magnitude(), 1.0f, 1e-4f);
        }
        EXPECT_EQ(events_.count("swipe fail"), c.fails ? 1 : 0);
    }
}

TEST_F(InputManagerTest, RightSwipeCarriesTheUnitVelocity) {
    SwipeBy({2, 0}, 0.3f);
    ASSERT_EQ(swipes_.size(), 1u);
    // 2 cm in 0.3 s still gives a length of 1: the vector carries the direction, not the speed.
    EXPECT_NEAR(swipes_[0].velocity.x, 1.0f, 1e-5f);
    EXPECT_NEAR(swipes_[0].velocity.y, 0.0f, 1e-5f);
}

TEST_F(InputManagerTest, MinimumLengthIsPhysical) {
    // 0.5 cm at 326 dpi is 64.2 px.
    script_->Drag(0.1, {100, 900}, {165, 900}, 0.2);
    // The drag of 65 px is just over the 64.2 px minimum and counts.
    Seconds(0.5f);
    EXPECT_EQ(swipes_.size(), 1u);
    // 63 px is just under the minimum, so the count stays at 1.
    script_->Drag(0.6, {100, 900}, {163, 900}, 0.2);
    Seconds(0.5f);
    EXPECT_EQ(swipes_.size(), 1u);
}

TEST_F(InputManagerTest, TheSwipeDirectionLastsForTheReleaseFrameOnly) {
    script_->Drag(0.1, {100, 900}, {500, 900}, 0.2);
    while (swipes_.empty() && engine::Time::time() < 1.0f) Frames(1);
    ASSERT_EQ(swipes_.size(), 1u);
    EXPECT_TRUE(InputManager::IsSwiping());
    EXPECT_TRUE(InputManager::IsSwipingRight());
    EXPECT_FALSE(InputManager::IsSwipingLeft());
    EXPECT_EQ(swipes_.size(), 1u);  // asking again does not raise again
    // The frame after the release clears the static direction, so code that polls it has to look
    // in the release frame itself.
    Frames(1);
    EXPECT_FALSE(InputManager::IsSwiping());
}

}  // namespace

TEST_F(InputManagerTest, DragPositionIsWhereThePointerRayMeetsTheDragSurface) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag(engine::Camera::kMainCameraTag);
    camGo->AddComponent<engine::Camera>();
    // The cube is 4 units wide around the origin, so its near face is at z -2, which is where the
    // ray must land.
    camGo->transform()->SetPosition({0, 0, -10});  // looking along +z
    auto* surface = engine::GameObject::Create("Surface");
    surface->SetLayer(9);
    surface->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    const engine::LayerMask surfaceMask = engine::LayerMask::Of(9);

    EXPECT_EQ(input_->GetDragPosition(surfaceMask), engine::Vector3::zero());  // not held
    // The press is never released, so the pointer counts as held for the rest of the test. It sits
    // at the centre of the 1080 by 1920 screen, which sends the ray straight ahead at x 0.
    script_->Press(0.1, {540, 960});
    Seconds(0.2f);
    const engine::Vector3 at = input_->GetDragPosition(surfaceMask);
    EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_EQ(input_->hit.collider, surface->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(input_->GetDragPosition(engine::LayerMask::Of(10)), engine::Vector3::zero());  // other layers

    // The near face is now 1198 units away, past the ray's reach, so the result is zero just as
    // for a miss.
    camGo->transform()->SetPosition({0, 0, -1200});  // beyond 1000 units
    EXPECT_EQ(input_->GetDragPosition(surfaceMask), engine::Vector3::zero());
}
