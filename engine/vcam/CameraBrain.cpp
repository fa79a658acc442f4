/*
 * Drives the real camera from the registry's live virtual camera once per AfterUpdate. A change of
 * live camera either cuts or records the current pose as the start of a blend, then tells
 * listeners. The live camera's state is computed afresh, mixed with that recorded start while a
 * blend runs, and handed to Apply, which writes the transform and lens.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"

namespace engine {

// Clamping first keeps every curve within 0 to 1. With EaseInOut, t = 0.25 gives 0.0625 * 2.5 =
// 0.15625, a slow start.
float CameraBlendDefinition::Evaluate(float t) const {
    t = Clamp01(t);
    switch (style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case BlendStyle::EaseIn:
            return t * t;
        case BlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case BlendStyle::HardIn:
            return t * t * t;
        case BlendStyle::HardOut:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case BlendStyle::Linear:
            return t;
    }
    return t;
}

void CameraBrain::AfterUpdate() {
    auto* registry = world().FindSystem<VirtualCameraRegistry>();
    VirtualCamera* live = registry ? registry->Live() : nullptr;
    if (!live) {
        live_.reset();
        // hasShown_ stays set, so a virtual camera that turns up later blends in from the resting
        // pose instead of cutting.
        blending_ = false;
        return;
    }
    const float dt = world().time().deltaTime();
    if (live != live_.get()) {
        VirtualCamera* outgoing = live_.get();
        live_ = live;
        // Ruling out a time of zero or less here also protects the division by blend_.time below.
        const bool cut = !hasShown_ || defaultBlend_.style == BlendStyle::Cut || defaultBlend_.time <= 0.0f;
        blending_ = !cut;
        if (blending_) {
            // From wherever the camera is, mid-blend included.
            from_.position = transform()->position();
            from_.rotation = transform()->rotation();
            const Camera* camera = GetComponent<Camera>();
            from_.fieldOfView = camera ? camera->fieldOfView() : shown_.fieldOfView;
            // The copy keeps a running blend on its own style and time if SetDefaultBlend is
            // called midway.
            blend_ = defaultBlend_;
            elapsed_ = 0.0f;
        }
        World::Guard(this, "CameraActivated", [&] { CameraActivated.Raise(live, outgoing); });
        // Listeners run arbitrary code, so the raw pointer is taken again from the Ref before use.
        if (!live_) return;  // a listener destroyed it
        live = live_.get();
    } else if (blending_) {
        elapsed_ += dt;
    }
    CameraState target = live->State();
    if (blending_) {
        const float t = elapsed_ / blend_.time;
        if (t >= 1.0f) {
            blending_ = false;
        } else {
            const float w = blend_.Evaluate(t);
            target.position = Vector3::LerpUnclamped(from_.position, target.position, w);
            target.rotation = Quaternion::SlerpUnclamped(from_.rotation, target.rotation, w);
            target.fieldOfView = LerpUnclamped(from_.fieldOfView, target.fieldOfView, w);
        }
    }
    Apply(target);
}

void CameraBrain::Apply(const CameraState& s) {
    shown_ = s;
    hasShown_ = true;
    transform()->SetPositionAndRotation(s.position, s.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(s.fieldOfView);
}

}  // namespace engine
