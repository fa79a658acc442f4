#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = false;
    }
    // This filter's own copy of the mesh, cloned from the shared one on first call (empty when none).
    std::shared_ptr<Mesh> mesh() {
        if (!owned_) {
            mesh_ = mesh_ ? mesh_->Clone() : std::make_shared<Mesh>();
            owned_ = true;
        }
        return mesh_;
    }
    void SetMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = true;
    }

  private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
