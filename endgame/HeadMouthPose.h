#pragma once
// Poses the head's face from its Animator, as the clips of its two triggers would: "Eat" is a bite (the
// jaw drops and closes again), "MouthUp" tips the face back with the mouth open and holds it there; bites
// after that open the mouth wider for a moment.
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class HeadMouthPose : public engine::Component {
  public:
    static constexpr float kBiteAngle = 24.0f;       // degrees the jaw drops
    static constexpr float kBiteDuration = 0.3f;     // seconds
    static constexpr float kMouthUpTilt = 28.0f;     // degrees the face tips back
    static constexpr float kMouthUpOpen = 30.0f;     // degrees, top and jaw apart
    static constexpr float kMouthUpDuration = 0.4f;  // seconds to get there

    // Set by the template. Top and Jaw turn about the jaw's hinge (their origins); Face tips about its own.
    engine::Animator* Animator = nullptr;
    engine::Transform* Face = nullptr;
    engine::Transform* Top = nullptr;
    engine::Transform* Jaw = nullptr;

    void BeforeFirstFrame() override;
    void Update() override;

  private:
    engine::Quaternion faceRest_;
    float biteStart_ = -1.0f;
    float mouthUpStart_ = -1.0f;
    int seenTriggers_ = 0;
};
