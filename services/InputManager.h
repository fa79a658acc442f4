#pragma once
// Taps, touches and swipes of the primary pointer. Each frame it reports new touches, ignores anything that
// lands on the UI, starts the game and the level on the first press, and recognizes taps (shorter than
// 0.2 s), tap down and up, and swipes (longer than a minimum physical length, in four or eight directions).
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/TypedEvents.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "services/Swipe.h"

namespace Orv::Core {

class InputManager : public Utilities::Singleton<InputManager> {
  public:
    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;
    static constexpr float kTapMaxDuration = 0.2f;
    static constexpr float kSwipeMaxDuration = 1.3f;

    // Dots per centimetre of a screen; a screen that reports 0 dpi counts as 72.
    static float DpcmFor(float screenDpi);
    // First entry of `cardinalDirections` whose dot product with the normalized swipe beats the threshold.
    static Swipe DirectionOf(engine::Vector2 swipe, bool eightDirections);

    void OnTapHoldInput();
    // While the primary button is held: where a ray from the main camera through the pointer, at most
    // 1000 units long, meets the layers of `DragableSurface` (the hit is kept in `hit`); otherwise, or with
    // no main camera, (0, 0, 0).
    engine::Vector3 GetDragPosition(engine::LayerMask DragableSurface);

    static bool IsSwiping();
    static bool IsSwipingRight();
    static bool IsSwipingLeft();
    static bool IsSwipingUp();
    static bool IsSwipingDown();
    static bool IsSwipingDownLeft();
    static bool IsSwipingDownRight();
    static bool IsSwipingUpLeft();
    static bool IsSwipingUpRight();

    void OnCreate() override;
    void Update() override;

    engine::Vector3 InputDirection;
    engine::Event<> OnTapInput;
    TouchEvent OnTouch;
    float tapInputDownTime = 0.0f;
    float tapDuration = 0.0f;
    engine::Event<> OnTapDown;
    engine::Event<> OnTapUp;
    bool isDown = false;
    float minSwipeLength = 0.5f;  // centimetres
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;
    SwipeEvent OnSwipeDetected;
    engine::Event<> OnSwipeFail;
    engine::RaycastHit hit;

    // Shared swipe state, in insertion order for the direction walk.
    static inline const std::vector<std::pair<Swipe, engine::Vector2>> cardinalDirections{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft},
    };
    static inline engine::Vector2 swipeVelocity;
    static inline float dpcm = 0.0f;
    static inline float swipeStartTime = 0.0f;
    static inline float swipeEndTime = 0.0f;
    static inline bool autoDetectSwipes = false;
    static inline bool swipeEnded = false;
    static inline Swipe swipeDirection = Swipe::None;
    static inline engine::Vector2 firstPressPos;
    static inline engine::Vector2 secondPressPos;

  private:
    bool CanActThisFrame() const;
    void DetectSwipe();
    bool GetTouchInput();
    bool GetMouseInput();
    static bool SwipeQuery(Swipe direction);
};

}  // namespace Orv::Core
