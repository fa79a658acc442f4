/*
 * Creates the camera manager, then assembles the main camera while it is inactive. Activation
 * comes last, when the tag, pose, field of view and both brains are in place.
 */
#include "content/BootCameras.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "runner/CameraBrain.h"
#include "runner/CameraManager.h"

namespace content {

void BuildBootCameras() {
    engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    engine::GameObject* main = engine::GameObject::CreateInactive("Main Camera");
    main->SetTag(engine::Camera::kMainCameraTag);
    main->transform()->SetPosition({0.0f, 5.0f, -8.0f});
    main->transform()->SetEulerAngles({25.0f, 0.0f, 0.0f});
    // The track is 8 m wide: the narrowest phones still see all of it.
    main->AddComponent<engine::Camera>()->SetMinHorizontalFieldOfView(kMainCameraMinHorizontalView);
    main->AddComponent<engine::CameraBrain>();
    // The leading :: names the global class, a different type from the engine::CameraBrain added
    // above.
    main->AddComponent<::CameraBrain>();
    main->SetActive(true);
}

}  // namespace content
