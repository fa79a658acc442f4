/*
 * Builds a child object that carries a mesh, its scale and a plain material, and returns it so
 * that the caller can turn or change it further.
 */
#include "content/Looks.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject* AddLook(engine::GameObject& owner, std::shared_ptr<engine::Mesh> mesh,
                            engine::Color color, engine::Vector3 scale, engine::Vector3 offset,
                            bool castsShadow) {
    engine::GameObject* look = engine::GameObject::Create("Look", owner.transform());
    look->transform()->SetLocalPosition(offset);
    look->transform()->SetLocalScale(scale);
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // A new material for each call, so a caller can change one look's shader, as
    // BuildMultiplierScale does, without touching the others.
    auto material = std::make_shared<engine::Material>("Plain");
    material->SetColor(color);
    auto* renderer = look->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetCastsBlobShadow(castsShadow);
    return look;
}

}  // namespace content
