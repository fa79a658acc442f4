#pragma once
// Sits on the real camera (the object with the engine Camera) and, after all frame updates, gives it the
// pose and field of view of the live virtual camera. When the live camera changes, the brain blends from
// where the camera was to the new one over its default blend: position and field of view are
// interpolated and rotation slerped by the style's curve of the elapsed share of the blend time.
// The first camera ever shown is cut to. With no active virtual camera the camera stays where it is.
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds

    // Blend weight for the share `t` (0..1) of the blend time.
    float Evaluate(float t) const;
};

class CameraBrain : public Component {
  public:
    const CameraBlendDefinition& DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(CameraBlendDefinition b) { defaultBlend_ = b; }

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // Raised when the live camera changes: (incoming, outgoing).
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;

    void AfterUpdate() override;

  private:
    void Apply(const CameraState& s);

    CameraBlendDefinition defaultBlend_;
    Ref<VirtualCamera> live_;
    bool hasShown_ = false;
    bool blending_ = false;
    CameraBlendDefinition blend_;
    float elapsed_ = 0.0f;
    CameraState from_;
    CameraState shown_;
};

}  // namespace engine
