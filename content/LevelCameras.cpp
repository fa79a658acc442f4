#include "content/LevelCameras.h"

#include "engine/object/GameObject.h"
#include "engine/vcam/VirtualCamera.h"
#include "runner/VirtualCameraBase.h"

namespace content {

namespace {

template <class Role>
void AddCamera(const char* name, engine::Transform* parent, engine::Vector3 offset, float fieldOfView) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(offset);
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->SetOffset(offset);
    cam->SetLens({fieldOfView});
    go->AddComponent<Role>();
}

}  // namespace

void BuildLevelCameras(engine::Transform* parent) {
    AddCamera<VirtualCameraInitial>("VirtualCameraInitial", parent, {0.0f, 2.5f, -5.0f}, 55.0f);
    AddCamera<VirtualCameraRunner>("VirtualCameraRunner", parent, {0.0f, 5.0f, -8.0f}, 60.0f);
    // From the side, where the turned head looks, far enough to take in the head and the whole scale.
    AddCamera<VirtualCameraEndGame>("VirtualCameraEndGame", parent, {-8.5f, 1.2f, 0.0f}, 60.0f);
}

}  // namespace content
