#pragma once
// Base of the mesh renderers: material slots (one per submesh). material() / materials() hand out this
// renderer's own instances, cloning a slot's material the first time unless it already is one of the
// instances this renderer made, so changing them never touches other renderers; sharedMaterial() /
// sharedMaterials() give the slots as they are. Assigning a material (SetMaterial, SetSharedMaterial) never
// makes it this renderer's own: a shared asset assigned here is cloned before it is handed out for change,
// while an instance taken from material() and assigned back stays as it is.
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
    // Assigns `m` to slot 0.
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Own instances of every slot, cloning the shared ones on first call. Valid until the slots change.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }
    // `m` if it is this renderer's own instance, else a clone of it made this renderer's own (a new "Plain"
    // material for nullptr); the slots stay as they are.
    std::shared_ptr<Material> OwnInstance(const std::shared_ptr<Material>& m) { return OwnInstanceOf(m); }
    // True when `m` is an instance this renderer cloned (or created) itself.
    bool IsOwnInstance(const std::shared_ptr<Material>& m) const;
    // Number of slots; the renderer draws submesh i with slot i.
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // The mesh this renderer draws: its MeshFilter's (or, skinned, its own); nullptr when there is none.
    virtual const Mesh* drawnMesh() const;
    // World-space box around the drawn mesh; an empty box at the object's position without one.
    Bounds bounds() const;

    // Draw order among transparent objects; higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Asks for a soft round shadow on the ground below the drawn mesh (engine/render/BlobShadow.h).
    bool castsBlobShadow() const { return castsBlobShadow_; }
    void SetCastsBlobShadow(bool casts) { castsBlobShadow_ = casts; }

    // Set by a builder on a look that never moves, turns, scales or changes its materials once built: a
    // level bakes its still renderers into one mesh (engine/render/StaticBatch.h).
    bool still() const { return still_; }
    void SetStill(bool still) { still_ = still; }

  private:
    std::shared_ptr<Material> OwnInstanceOf(const std::shared_ptr<Material>& m);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> instances_;  // the materials this renderer made
    int sortingOrder_ = 0;
    bool castsBlobShadow_ = false;
    bool still_ = false;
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
