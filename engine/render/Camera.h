#pragma once
// A camera looking along its transform's forward (+z). Screen points are pixels, origin bottom-left.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The first active camera tagged "MainCamera", or nullptr. Asked many times a frame, so it looks
    // through the cameras that exist, not through every object.
    static Camera* main();

    Camera();
    ~Camera() override;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float f) { fieldOfView_ = f; }
    // The narrowest horizontal view, degrees (0, the default: none): on a screen too narrow to show that much
    // at the vertical field of view, the vertical view widens instead, so a tall phone still sees the whole
    // track.
    float minHorizontalFieldOfView() const { return minHorizontalFov_; }
    void SetMinHorizontalFieldOfView(float f) { minHorizontalFov_ = f; }
    // The vertical field of view the projection uses: fieldOfView, widened for the horizontal floor.
    float effectiveFieldOfView() const;
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float f) { far_ = f; }
    Color backgroundColor() const;
    void SetBackgroundColor(Color c);
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // x, y in pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

  private:
    float fieldOfView_ = 60.0f;
    float minHorizontalFov_ = 0.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float bg_[4] = {0.53f, 0.81f, 0.92f, 1.0f};
};

}  // namespace engine
