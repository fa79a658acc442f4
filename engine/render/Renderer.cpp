#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>());
        owned_.push_back(true);
    } else if (!owned_[0] || !materials_[0]) {
        materials_[0] = materials_[0] ? materials_[0]->Clone() : std::make_shared<Material>();
        owned_[0] = true;
    }
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(true);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = true;
    }
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i] && materials_[i]) continue;
        materials_[i] = materials_[i] ? materials_[i]->Clone() : std::make_shared<Material>();
        owned_[i] = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), true);
}

const Mesh* Renderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds Renderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) return Bounds(transform()->position(), Vector3::zero());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

}  // namespace engine
