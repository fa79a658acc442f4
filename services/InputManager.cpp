/*
 * Turns pointer and touch state into game starts, taps, holds and swipes, raised as events. Update
 * first reports new touches, then drops frames without relevant input or with a pointer over the
 * UI, and only then handles presses, taps, swipes and the down and up events, in that order. Swipe
 * detection stores the press position and time in one frame and measures against them in a later
 * one. The static queries share that state and can run the detection themselves.
 */
#include "services/InputManager.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"

namespace Orv::Core {

// A reported density of 0 means the screen's value is unknown, so the default stands in;
// DetectSwipe divides by the result.
float InputManager::DpcmFor(float screenDpi) {
    return (screenDpi == 0.0f ? defaultDPI : screenDpi) / dpcmFactor;
}

Swipe InputManager::DirectionOf(engine::Vector2 swipe, bool eightDirections) {
    const engine::Vector2 unit = swipe.normalized();
    const float threshold = eightDirections ? eightDirAngle : fourDirAngle;
    // The first entry whose dot product exceeds the threshold wins, so the order of the table
    // decides when several would match.
    for (const auto& [direction, vector] : cardinalDirections)
        if (engine::Vector2::Dot(unit, vector) > threshold) return direction;
    return Swipe::None;
}

void InputManager::OnCreate() {
    dpcm = DpcmFor(engine::Screen::dpi());
}

engine::Vector3 InputManager::GetDragPosition(engine::LayerMask DragableSurface) {
    const engine::InputState& input = world().input();
    // A zero vector is the answer when the button is not held, there is no main camera, or the ray
    // hits nothing on the given layers within 1000 units.
    if (!input.GetMouseButton(0)) return {};
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition());
    if (!engine::Physics::Raycast(ray.origin, ray.direction, &hit, 1000.0f, DragableSurface)) return {};
    return hit.point;
}

void InputManager::Update() {
    const engine::InputState& input = world().input();
    const std::vector<engine::Touch>& touches = input.touches();
    // Raised before the UI tests, so touches on the UI are reported too. Two fingers landing in
    // the same frame raise it twice, both times with the full touch count.
    for (const engine::Touch& touch : touches)
        if (touch.phase == engine::TouchPhase::Began) OnTouch.Raise(input.touchCount());

    if (!CanActThisFrame()) return;
    // Nothing that lands on the UI counts as play input, and before the UI scene is there nothing counts:
    // a press then would start a level that does not exist yet.
    if (!engine::UIEventSystem::current() || engine::EventSystem::IsPointerOverGameObject(-1)) return;
    // A single finger over the UI discards the frame for the others as well.
    for (const engine::Touch& touch : touches)
        if (engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;

    const bool down = input.GetMouseButtonDown(0);
    const bool up = input.GetMouseButtonUp(0);
    if (down) {
        if (GameManager* game = GameManager::Instance()) game->StartGame();
        if (LevelManager* levels = LevelManager::Instance()) levels->StartLevel();
    }

    const float now = engine::Time::time();
    // Stored before the release is handled, so a press and release within one frame measure 0
    // seconds instead of the time since an older press.
    if (down) tapInputDownTime = now;
    if (up) {
        tapDuration = std::fabs(tapInputDownTime - now);
        if (tapDuration < kTapMaxDuration) OnTapInput.Raise();
        tapDuration = 0.0f;
    }

    // Runs after the tap test, so a quick release that also travelled far enough raises the tap
    // first, then the swipe, and OnTapUp last.
    DetectSwipe();
    OnTapHoldInput();
}

// The rest of a frame acts only on a press or release of the pointer or the first finger, or on swipe state
// that a frame without them still changes (a direction to clear, or swipes that fire at their minimum
// length). Any other frame would change nothing past the UI test, so it skips the test too.
bool InputManager::CanActThisFrame() const {
    const engine::InputState& input = world().input();
    if (input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0)) return true;
    if (input.touchCount() > 0) {
        const engine::TouchPhase phase = input.GetTouch(0).phase;
        if (phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Ended) return true;
    }
    return triggerSwipeAtMinLength || swipeDirection != Swipe::None;
}

void InputManager::OnTapHoldInput() {
    const engine::InputState& input = world().input();
    // If press and release fall in the same frame, only OnTapDown is raised.
    if (input.GetMouseButtonDown(0))
        OnTapDown.Raise();
    else if (input.GetMouseButtonUp(0))
        OnTapUp.Raise();
}

// Notes where and when the first finger went down and where it lifted. True tells DetectSwipe to
// measure now: on release, or in other phases when swipes may fire at their minimum length.
bool InputManager::GetTouchInput() {
    const engine::InputState& input = world().input();
    if (input.touchCount() == 0) return false;
    const engine::Touch& touch = input.GetTouch(0);
    const float now = engine::Time::time();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            firstPressPos = touch.position;
            swipeStartTime = now;
            swipeEnded = false;
            return false;
        case engine::TouchPhase::Ended:
            secondPressPos = touch.position;
            tapDuration = std::fabs(tapInputDownTime - now);
            return true;
        default:
            return triggerSwipeAtMinLength;
    }
}

// The mouse counterpart of GetTouchInput, writing the same press and release fields.
bool InputManager::GetMouseInput() {
    const engine::InputState& input = world().input();
    const float now = engine::Time::time();
    if (input.GetMouseButtonDown(0)) {
        firstPressPos = input.mousePosition();
        swipeStartTime = now;
        swipeEnded = false;
        return false;
    }
    if (!input.GetMouseButtonUp(0)) return triggerSwipeAtMinLength;
    secondPressPos = input.mousePosition();
    tapDuration = std::fabs(tapInputDownTime - now);
    return true;
}

void InputManager::DetectSwipe() {
    // The mouse is consulted only when the touch side has nothing to measure. When neither has,
    // the direction of an earlier swipe is cleared, so it normally outlives its release by one
    // frame at most while Update gets this far.
    if (!GetTouchInput() && !GetMouseInput()) {
        swipeDirection = Swipe::None;
        return;
    }
    // One press yields one swipe: the flag stays set until the next press, so a repeated call in
    // the same frame keeps the direction and raises no second event.
    if (swipeEnded) return;

    const engine::Vector2 swipe = secondPressPos - firstPressPos;
    // Pixels are divided by the density before comparing, so 400 pixels at a dpcm of 160 count as
    // 2.5.
    if (swipe.magnitude() / dpcm >= minSwipeLength) {
        swipeEndTime = engine::Time::time();
        swipeVelocity = swipe * (swipeEndTime - swipeStartTime);
        swipeDirection = DirectionOf(swipe, useEightDirections);
        swipeEnded = true;
        // Duration decides only which event is raised; a swipe that is long enough but slow still
        // leaves its direction set.
        if (swipeEndTime - swipeStartTime < kSwipeMaxDuration)
            OnSwipeDetected.Raise(swipeDirection, swipeVelocity.normalized());
        else
            OnSwipeFail.Raise();
        return;
    }
    // While the finger is still down the swipe may yet reach the minimum, so being too short is
    // not final in this mode.
    if (triggerSwipeAtMinLength) return;
    // A too-short release only reports a failure inside the editor, which this game never runs in.
    swipeDirection = Swipe::None;
}

bool InputManager::SwipeQuery(Swipe direction) {
    InputManager* manager = Instance();
    if (!manager) return false;
    // Detects first, so the answer is current even if Update has not run yet this frame. This call
    // may therefore be the one that raises the swipe events.
    manager->DetectSwipe();
    return swipeDirection == direction;
}

bool InputManager::IsSwiping() {
    // Reads the stored direction without running the detection, unlike the queries for a single
    // direction below.
    return swipeDirection != Swipe::None;
}
bool InputManager::IsSwipingRight() {
    return SwipeQuery(Swipe::Right);
}
bool InputManager::IsSwipingLeft() {
    return SwipeQuery(Swipe::Left);
}
bool InputManager::IsSwipingUp() {
    return SwipeQuery(Swipe::Up);
}
bool InputManager::IsSwipingDown() {
    return SwipeQuery(Swipe::Down);
}
bool InputManager::IsSwipingDownLeft() {
    return SwipeQuery(Swipe::DownLeft);
}
bool InputManager::IsSwipingDownRight() {
    return SwipeQuery(Swipe::DownRight);
}
bool InputManager::IsSwipingUpLeft() {
    return SwipeQuery(Swipe::UpLeft);
}
bool InputManager::IsSwipingUpRight() {
    return SwipeQuery(Swipe::UpRight);
}

}  // namespace Orv::Core
