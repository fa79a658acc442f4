#pragma once
// Base of the mesh renderers: material slots (one per submesh), shared or owned by this renderer.
// material() / materials() hand out this renderer's own instances, cloning the shared ones on first call,
// so changing them never touches other renderers; sharedMaterial() / sharedMaterials() do not clone.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Component {
  public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0, or nullptr when the renderer has no material.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own instance in slot 0: cloned from the shared one on first call, a new "Plain"
    // material when there is none.
    std::shared_ptr<Material> material();
    // Assigns `m` to slot 0 as this renderer's own (no clone is made of it later).
    void SetMaterial(std::shared_ptr<Material> m);
    // Own instances of every slot, cloning the shared ones on first call.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Number of slots; the renderer draws submesh i with slot i.
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // The mesh this renderer draws: its MeshFilter's (or, skinned, its own); nullptr when there is none.
    virtual const Mesh* drawnMesh() const;
    // World-space box around the drawn mesh; an empty box at the object's position without one.
    Bounds bounds() const;

    // Draw order among transparent objects; higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    int sortingOrder_ = 0;
};

class MeshRenderer : public Renderer {};

// Draws its own mesh (a skinned model in the editor's sense; here the pose is the bind pose).
class SkinnedMeshRenderer : public Renderer {
  public:
    const Mesh* drawnMesh() const override { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
