#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kOpaque = 0.999f;

// What must hold for the whole renderer: one material a submesh, nothing that moves or poses it.
bool Bakeable(const MeshRenderer& renderer, const Mesh& mesh) {
    if (!renderer.still() || !renderer.enabled() || renderer.castsBlobShadow()) return false;
    if (renderer.sharedMaterials().size() != static_cast<size_t>(mesh.subMeshCount())) return false;
    // An Animator on the object or above it poses the mesh.
    for (const Transform* t = renderer.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Animator>()) return false;
    return true;
}

// A slot bakes when its material is an opaque "Plain" one and its submesh's vertices are opaque.
bool BakeableSlot(const Material* material, const Mesh& mesh, int subMesh) {
    if (!material || material->shader() != "Plain" || material->color().a < kOpaque) return false;
    if (mesh.colors.empty()) return true;
    const SubMesh sub = mesh.GetSubMesh(subMesh);
    for (uint32_t k = sub.indexStart; k < sub.indexStart + sub.indexCount && k < mesh.indices.size(); ++k) {
        const uint32_t v = mesh.indices[k];
        if (v < mesh.colors.size() && mesh.colors[v].a < kOpaque) return false;
    }
    return true;
}

// Appends the triangles of one submesh, transformed by `m` and tinted, as new vertices of `into`.
void AppendSubMesh(Mesh& into, const Mesh& mesh, int subMesh, const Matrix4x4& m, Color tint,
                   std::vector<int64_t>& remap) {
    const SubMesh sub = mesh.GetSubMesh(subMesh);
    const Matrix4x4 normalMatrix = m.inverse().transpose();
    const Vector3 c0{m.m[0], m.m[1], m.m[2]}, c1{m.m[4], m.m[5], m.m[6]}, c2{m.m[8], m.m[9], m.m[10]};
    const bool mirrored = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f;
    remap.assign(mesh.vertices.size(), -1);
    auto vertex = [&](uint32_t v) -> uint32_t {
        if (remap[v] < 0) {
            remap[v] = static_cast<int64_t>(into.vertices.size());
            into.vertices.push_back(m.MultiplyPoint3x4(mesh.vertices[v]));
            into.normals.push_back(v < mesh.normals.size()
                                       ? normalMatrix.MultiplyVector(mesh.normals[v]).normalized()
                                       : Vector3::up());
            into.uv.push_back(v < mesh.uv.size() ? mesh.uv[v] : Vector2{});
            const Color c = v < mesh.colors.size() ? mesh.colors[v] : Color::white();
            into.colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f});
        }
        return static_cast<uint32_t>(remap[v]);
    };
    const uint32_t end =
        std::min(sub.indexStart + sub.indexCount, static_cast<uint32_t>(mesh.indices.size()));
    for (uint32_t t = sub.indexStart; t + 2 < end; t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
        into.indices.push_back(vertex(a));
        into.indices.push_back(vertex(mirrored ? c : b));
        into.indices.push_back(vertex(mirrored ? b : c));
    }
}

// The root may still be inactive while its level is built; below it, what is switched off stays out.
void Collect(GameObject& go, std::vector<MeshRenderer*>& out) {
    if (auto* renderer = go.GetComponent<MeshRenderer>(); renderer && renderer->still())
        out.push_back(renderer);
    for (Transform* child : go.transform()->children())
        if (child->gameObject()->activeSelf()) Collect(*child->gameObject(), out);
}

}  // namespace

int BakeStillMeshes(GameObject& root, GameObject& into) {
    std::vector<MeshRenderer*> renderers;
    Collect(root, renderers);

    auto merged = std::make_shared<Mesh>();
    merged->SetName(into.name());
    const Matrix4x4 toInto = into.transform()->worldToLocalMatrix();
    std::vector<int64_t> remap;
    std::map<std::pair<const Mesh*, std::vector<int>>, std::shared_ptr<Mesh>> rests;
    int baked = 0;
    for (MeshRenderer* renderer : renderers) {
        auto* filter = renderer->gameObject()->GetComponent<MeshFilter>();
        const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh || mesh->indices.empty() || !Bakeable(*renderer, *mesh)) continue;
        const Matrix4x4 m = toInto * renderer->transform()->localToWorldMatrix();
        const auto& materials = renderer->sharedMaterials();
        std::vector<int> left;  // the slots that still draw themselves
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            const int subMesh = static_cast<int>(slot);
            if (BakeableSlot(materials[slot].get(), *mesh, subMesh))
                AppendSubMesh(*merged, *mesh, subMesh, m, materials[slot]->color(), remap);
            else
                left.push_back(subMesh);
        }
        if (left.size() == materials.size()) continue;
        ++baked;
        if (left.empty()) {
            Object::DestroyImmediate(renderer);
            continue;
        }
        // The renderer keeps its slots; the baked submeshes of its copy of the mesh draw nothing. Looks
        // that share a mesh and bake the same slots share the copy, so they still draw instanced.
        std::shared_ptr<Mesh>& rest = rests[{mesh.get(), left}];
        if (!rest) {
            rest = mesh->Clone();
            for (size_t s = 0; s < rest->submeshes.size(); ++s)
                if (std::find(left.begin(), left.end(), static_cast<int>(s)) == left.end())
                    rest->submeshes[s].indexCount = 0;
        }
        filter->SetSharedMesh(rest);
    }
    if (baked == 0) return 0;
    merged->MarkChanged();
    into.AddComponent<MeshFilter>()->SetSharedMesh(std::move(merged));
    into.AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Plain"));
    return baked;
}

}  // namespace engine
