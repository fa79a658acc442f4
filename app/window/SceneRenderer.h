#pragma once
// The forward pass over a World: the sky, every MeshFilter + MeshRenderer (and SkinnedMeshRenderer) with its
// materials under one directional light and ambient, then particles and world text labels as camera-facing
// billboards. Opaque geometry first, then transparent geometry back to front.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FontAtlas.h"
#include "GlProgram.h"
#include "SpriteBatch.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace engine {
class World;
class Material;
}  // namespace engine

namespace window {

struct FrameCamera {
    engine::Matrix4x4 view;
    engine::Matrix4x4 projection;
    engine::Matrix4x4 viewProjection;
    engine::Vector3 position;
    engine::Vector3 right;
    engine::Vector3 up;
    engine::Vector3 forward;
    engine::Color background;
};

class SceneRenderer {
  public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);
    // Draws the world into the current framebuffer of `width` x `height` pixels.
    void Render(engine::World& world, int width, int height, SpriteBatch& batch, const FontAtlas& font);
    int lastDrawCalls() const { return drawCalls_; }

  private:
    struct GpuMesh {
        std::weak_ptr<engine::Mesh> mesh;
        GLuint vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
    };
    struct DrawItem {
        engine::Matrix4x4 model;
        GpuMesh* gpu;
        engine::SubMesh sub;
        const engine::Material* material;
        engine::Bounds bounds;
        float distance;
        int sortingOrder;
        int fillPass;  // noodle fill: 0 the filled part, 1 the empty part
    };

    FrameCamera CameraFor(engine::World& world) const;
    GpuMesh* Upload(const std::shared_ptr<engine::Mesh>& mesh);
    void DropDeadMeshes();
    void Collect(engine::World& world, const FrameCamera& camera);
    void Draw(const DrawItem& item);
    void DrawSky(SpriteBatch& batch, int width, int height, engine::Color background);
    void DrawParticles(engine::World& world, SpriteBatch& batch, const FrameCamera& camera);
    void DrawWorldText(engine::World& world, SpriteBatch& batch, const FontAtlas& font,
                       const FrameCamera& camera);

    GlProgram program_;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    int drawCalls_ = 0;
    long long frames_ = 0;
};

}  // namespace window
