#include "content/TrackObjectLooks.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, engine::Color color) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    return material;
}

engine::GameObject* AddMeshLook(engine::GameObject& owner, const std::string& name,
                                std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<engine::Material>> materials,
                                const LookPose& pose) {
    engine::GameObject* look = engine::GameObject::Create(name, owner.transform());
    look->transform()->SetLocalPosition(pose.offset);
    look->transform()->SetLocalRotation(pose.rotation);
    look->transform()->SetLocalScale(pose.scale);
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return look;
}

}  // namespace content
