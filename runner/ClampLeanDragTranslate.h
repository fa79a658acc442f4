#pragma once
// Moves its object along its local X axis under the fingers' average screen drag, through the camera, and
// keeps it within ±MovementWidth/2 of its parent's origin. An object inside a canvas instead follows the
// drag across its parent's rectangle, unclamped. Dampening smooths the movement (negative: none,
// the object follows the finger in the same frame); with dampening, Inertia lets part of the unapplied
// movement carry on after the fingers lift. Subclasses hear each drag through Delta.
#include "engine/gesture/FingerFilter.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "runner/SplineClampData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Orv::SplineMovementSystem {

class ClampLeanDragTranslate : public engine::Component {
  public:
    bool EnableBodyRotation = true;
    engine::Transform* RotateBody = nullptr;
    engine::FingerFilter Use;
    engine::Camera* Camera = nullptr;
    float Dampening = -1.0f;
    float Inertia = 0.0f;
    engine::Vector3 remainingTranslation;

    const SplineClampData& ClampData() const { return clampData; }
    void SetClampData(const SplineClampData& data) { clampData = data; }
    float MovementWidth() const { return clampData.MovementWidth; }
    float MinRotateAngle() const { return clampData.MinRotateAngle; }
    float MaxRotateAngle() const { return clampData.MaxRotateAngle; }
    float RotateSpeed() const { return clampData.RotateSpeed; }
    float RecoverySpeed() const { return clampData.RecoverySpeed; }
    float Sensitivity() const { return clampData.Sensitivity; }

    void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void OnCreate() override;
    void Update() override;

  protected:
    virtual void Delta(engine::Vector3 screenDelta);

    SplineClampData clampData;

  private:
    void TranslateWorld(engine::Vector2 screenDelta);
    void TranslateUI(engine::Vector2 screenDelta);
};

}  // namespace Orv::SplineMovementSystem
