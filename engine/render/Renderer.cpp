/*
 * Manages a renderer's material slots and measures its drawn mesh in the world. The shared
 * accessors touch the slots as they are, while material and materials first swap each slot they
 * return for this renderer's own instance through OwnInstanceOf. That method remembers what it
 * made by weak pointer, so the record does not keep materials alive.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
}

bool Renderer::IsOwnInstance(const std::shared_ptr<Material>& m) const {
    // Needed before the loop: an expired entry locks to null and would otherwise match a null
    // material.
    if (!m) return false;
    for (const auto& w : instances_)
        if (w.lock() == m) return true;
    return false;
}

std::shared_ptr<Material> Renderer::OwnInstanceOf(const std::shared_ptr<Material>& m) {
    if (IsOwnInstance(m)) return m;
    std::shared_ptr<Material> own = m ? m->Clone() : std::make_shared<Material>();
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [](const std::weak_ptr<Material>& w) { return w.expired(); }),
                     instances_.end());
    instances_.push_back(own);
    return own;
}

std::shared_ptr<Material> Renderer::material() {
    // An empty renderer gains a slot here, which the next line fills with a new material.
    if (materials_.empty()) materials_.push_back(nullptr);
    materials_[0] = OwnInstanceOf(materials_[0]);
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (auto& m : materials_) m = OwnInstanceOf(m);
    return materials_;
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
    // After rotation any corner can be outermost, so all eight are transformed. The bits of i pick
    // the sides: 5 is high x, low y, high z, and corner 0 already seeds the box.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

}  // namespace engine
