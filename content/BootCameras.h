#pragma once
// The boot scene's camera pieces: the camera manager, and the main camera with the brain that shows the
// level's virtual cameras. Built after the scene controller, which the manager listens to.
namespace content {

// Degrees of the main camera's narrowest horizontal view (see Camera::minHorizontalFieldOfView).
inline constexpr float kMainCameraMinHorizontalView = 50.0f;

void BuildBootCameras();

}  // namespace content
