#pragma once
// The forward pass over a World: the sky, every MeshFilter + MeshRenderer (and SkinnedMeshRenderer) with its
// materials under one directional light and ambient, the soft shadows of the renderers that cast one,
// mesh particles, then soft-dot particles and world text labels as camera-facing billboards. Draws that
// share a mesh, submesh and shader are instanced (engine/render/DrawQueue.h): opaque geometry first, then the
// shadows, then transparent geometry back to front. Distance fades into the sky's horizon colour.
#include "Gl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FontAtlas.h"
#include "GlProgram.h"
#include "SpriteBatch.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"

namespace engine {
class World;
class Material;
class Renderer;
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
    // Distance fog, metres from the camera: none before the start, all sky colour past the end.
    static constexpr float kFogStart = 40.0f;
    static constexpr float kFogEnd = 160.0f;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);
    // Draws the world into the current framebuffer of `width` x `height` pixels.
    void Render(engine::World& world, int width, int height, SpriteBatch& batch, const FontAtlas& font);
    // GL draw calls of the last Render made by this renderer itself (the sprite batch counts its own).
    int lastDrawCalls() const { return drawCalls_; }

  private:
    struct SubMeshInfo {
        float lowest = 0, highest = 0;  // local y range, for fills
        bool translucent = false;       // some vertex alpha below 1
    };
    struct GpuMesh {
        std::weak_ptr<engine::Mesh> mesh;
        GLuint vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
        int id = 0;
        std::vector<engine::SubMesh> subs;
        std::vector<SubMeshInfo> info;
    };
    // What one instance hands the mesh program (attributes 4 to 10).
    struct Instance {
        float model[16];
        float color[4];
        float paramA[4];
        float paramB[4];
    };

    // The six planes of the view frustum, normalised, pointing inwards.
    struct Frustum {
        Frustum() = default;
        explicit Frustum(const engine::Matrix4x4& viewProjection);
        bool SphereVisible(engine::Vector3 centre, float radius) const;
        engine::Vector4 planes[6];
    };

    FrameCamera CameraFor(engine::World& world) const;
    GpuMesh* Upload(const std::shared_ptr<engine::Mesh>& mesh);
    void DropDeadMeshes();
    void Collect(engine::World& world, const FrameCamera& camera);
    void CollectRenderer(engine::Renderer& renderer, const FrameCamera& camera, float now);
    void CollectMeshParticles(engine::World& world, const FrameCamera& camera);
    uint32_t AddInstance(const engine::Matrix4x4& model, engine::Color color, engine::Vector4 a = {},
                         engine::Vector4 b = {});
    void Queue(engine::DrawQueue& queue, GpuMesh& gpu, int subMesh, int shader, int variant,
               uint32_t instance, float distance, int sortingOrder);
    void DrawQueued(engine::DrawQueue& queue, size_t uploadBase);
    void DrawSky(const FrameCamera& camera, engine::Color horizon, engine::Color zenith);
    // Both add to the sprite batch, which the caller begins and flushes.
    void DrawParticles(engine::World& world, SpriteBatch& batch, const FrameCamera& camera);
    void DrawWorldText(engine::World& world, SpriteBatch& batch, const FontAtlas& font,
                       const FrameCamera& camera);

    GlProgram program_;
    GlProgram sky_;
    GLuint skyVao_ = 0;
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::unordered_map<int, GpuMesh*> meshById_;
    int nextMeshId_ = 1;
    std::vector<Instance> instances_;  // this frame's, in the order collected
    std::vector<Instance> upload_;     // the same, in the order drawn
    engine::DrawQueue opaque_, shadows_, transparent_;
    std::shared_ptr<engine::Mesh> shadowMesh_;
    Frustum frustum_;
    int drawCalls_ = 0;
    long long frames_ = 0;
};

}  // namespace window
