/*
 * Draws one frame of a world: it picks a camera, paints the sky, gathers visible renderers into
 * opaque, shadow and transparent queues, and draws these as instanced runs before a sprite batch
 * adds soft dots and text. Collecting gives each draw an instance record, which Render copies into
 * one buffer in queue order, so a run needs just a start and a count. Mesh copies on the GPU are
 * made on first use, refilled when the mesh's version changes and dropped after the mesh has died.
 * Init must succeed before the first Render.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "Shaders.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorPose.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace window {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {

// DrawQueued reads an Instance as seven consecutive groups of four floats, so its fields must keep
// this order without gaps. Attribute 8, the colour, is group 4 and starts at byte 64.
constexpr GLuint kInstanceAttribute = 4;  // 4-7 the model matrix, 8 colour, 9 and 10 shader floats
constexpr GLuint kInstanceAttributes = 7;

// The match is exact, and an unknown name falls back to Plain. The kind becomes part of the draw
// key and reaches the shader as the integer uKind.
ShaderKind KindOf(const std::string& shader) {
    if (shader == "NoodleFill") return ShaderKind::NoodleFill;
    if (shader == "WallHole") return ShaderKind::WallHole;
    if (shader == "Belt") return ShaderKind::Belt;
    if (shader == "Unlit") return ShaderKind::Unlit;
    return ShaderKind::Plain;
}

struct PropertyIds {
    int ropePos = engine::Material::PropertyId("_Rope_Pos");
    int emptyColor = engine::Material::PropertyId("_EmptyColor");
    int hitPoint = engine::Material::PropertyId("_HitPoint_Vector");
    int slider = engine::Material::PropertyId("_slider");
    int outerRadius = engine::Material::PropertyId("_OutterRadious");
    int circleSize = engine::Material::PropertyId("_CircleSize");
    int holeShift = engine::Material::PropertyId("_HoleShift");
    int holeDivisor = engine::Material::PropertyId("_HoleDivisor");
};

// Built on the first call rather than at program start, so the names are looked up once, when a
// material is first needed.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

const Color kDefaultEmpty(1, 1, 1, 0.28f);  // faint glass
const Color kShadowColor(0.12f, 0.1f, 0.22f, 0.45f);

// The shader floats of a material of `kind` (see the mesh fragment shader).
void ShaderFloats(const engine::Material& m, ShaderKind kind, float lowest, float highest, Vector4& a,
                  Vector4& b) {
    const PropertyIds& ids = Ids();
    switch (kind) {
        // The fill position travels with the submesh's own height range, so the shader can relate
        // the two without knowing the mesh.
        case ShaderKind::NoodleFill: {
            a = {m.GetFloat(ids.ropePos), lowest, highest, 0};
            const Color e = m.HasProperty(ids.emptyColor) ? m.GetColor(ids.emptyColor) : kDefaultEmpty;
            b = {e.r, e.g, e.b, e.a};
            break;
        }
        case ShaderKind::WallHole: {
            const Vector4 hit = m.GetVector(ids.hitPoint);
            a = {hit.x, hit.y, hit.z, m.GetFloat(ids.slider)};
            // Without a divisor the hit point is a world point; with one it is in the wall's hole space.
            const bool holeSpace = m.HasProperty(ids.holeDivisor) && m.GetFloat(ids.holeDivisor) > 0.0f;
            // A divisor of -1 marks world space. A divisor of 2 with shift 0.5 is passed on as it
            // is, while a divisor of 0, or none, gives shift 0 and divisor -1.
            b = {m.HasProperty(ids.outerRadius) ? m.GetFloat(ids.outerRadius) : 0.15f,
                 m.HasProperty(ids.circleSize) ? m.GetFloat(ids.circleSize) : 1.0f,
                 holeSpace ? m.GetFloat(ids.holeShift) : 0.0f,
                 holeSpace ? m.GetFloat(ids.holeDivisor) : -1.0f};
            break;
        }
        case ShaderKind::Belt: {
            const engine::Vector2 offset = m.mainTextureOffset();
            a = {offset.x, offset.y, 0, 0};
            break;
        }
        // The remaining kinds leave `a` and `b` as the caller passed them.
        default:
            break;
    }
}

Matrix4x4 PoseOf(const engine::GameObject* go, const engine::Mesh* mesh, float now) {
    const engine::Animator* animator = go->GetComponentInParent<engine::Animator>();
    return animator ? engine::AnimatorPose(*animator, mesh, now) : Matrix4x4::identity();
}

// Returns the address of the component's own shared_ptr, which avoids a reference count change per
// renderer. The result can be null, and so can the shared_ptr it points to, so callers check both.
const std::shared_ptr<engine::Mesh>* MeshOf(const engine::Renderer* renderer) {
    if (auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer))
        return &skinned->sharedMesh();
    if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) return &filter->sharedMesh();
    return nullptr;
}

float MaxScale(const Matrix4x4& m) {
    const float sx = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    const float sy = Vector3{m(0, 1), m(1, 1), m(2, 1)}.magnitude();
    const float sz = Vector3{m(0, 2), m(1, 2), m(2, 2)}.magnitude();
    return std::max(sx, std::max(sy, sz));
}

bool OnCanvas(const engine::GameObject* go) {
    return go->GetComponentInParent<engine::Canvas>() != nullptr;
}

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip space. Each of these six conditions is the
// matrix's last row plus or minus one of the other rows, which gives a plane in world space with
// its positive side inwards.
SceneRenderer::Frustum::Frustum(const Matrix4x4& m) {
    for (int i = 0; i < 3; ++i) {
        for (int sign = 0; sign < 2; ++sign) {
            const float s = sign == 0 ? 1.0f : -1.0f;
            Vector4 p{m(3, 0) + s * m(i, 0), m(3, 1) + s * m(i, 1), m(3, 2) + s * m(i, 2),
                      m(3, 3) + s * m(i, 3)};
            // Normalising makes the plane equation a distance in world units, which SphereVisible
            // needs to compare it with a radius. A plane without a direction is kept undivided to
            // avoid dividing by zero.
            const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            planes[i * 2 + sign] = len > 0 ? p / len : p;
        }
    }
}

// Rejects a sphere that lies wholly behind one plane: at distance -2, radius 1.5 is out and radius
// 2 stays. A sphere near a corner may pass although it is outside, which costs a draw but loses
// nothing visible.
bool SceneRenderer::Frustum::SphereVisible(Vector3 c, float r) const {
    for (const Vector4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
    return true;
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool SceneRenderer::Init(std::string& error) {
    if (!program_.Build(kMeshVertexShader, kMeshFragmentShader, error)) return false;
    if (!sky_.Build(kSkyVertexShader, kSkyFragmentShader, error)) return false;
    // The sky has no vertex attributes, but a core profile still needs a vertex array bound to
    // draw.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
    shadowMesh_ = engine::Mesh::Named("BlobShadow");
    return true;
}

// Prefers the main camera, then the first enabled one found, then a fixed view, so a frame can be
// drawn without a camera.
FrameCamera SceneRenderer::CameraFor(engine::World& world) const {
    FrameCamera fc;
    engine::Camera* cam = engine::Camera::main();
    if (!cam)
        for (engine::Camera* c : world.FindComponents<engine::Camera>())
            if (c->enabled()) {
                cam = c;
                break;
            }
    if (cam) {
        fc.view = cam->worldToCameraMatrix();
        fc.projection = cam->projectionMatrix();
        fc.position = cam->transform()->position();
        fc.right = cam->transform()->right();
        fc.up = cam->transform()->up();
        fc.forward = cam->transform()->forward();
        fc.background = cam->backgroundColor();
    } else {
        // No camera in the scene yet (boot, loading): a view from behind and above the origin.
        const Vector3 eye{0, 6, -10};
        const engine::Quaternion rot = engine::Quaternion::LookRotation(Vector3{0, 0, 0} - eye);
        // The view matrix is the inverse of the camera's own placement in the world.
        fc.view = Matrix4x4::TRS(eye, rot, Vector3::one()).inverse();
        const float aspect =
            static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        fc.projection = Matrix4x4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
        fc.position = eye;
        fc.right = rot * Vector3::right();
        fc.up = rot * Vector3::up();
        fc.forward = rot * Vector3::forward();
        fc.background = Color(0.53f, 0.81f, 0.92f, 1.0f);
    }
    // The view applies first. Culling, the sky, the meshes and the sprite batch all take this one
    // product, so they agree on where things are.
    fc.viewProjection = fc.projection * fc.view;
    return fc;
}

SceneRenderer::GpuMesh* SceneRenderer::Upload(const std::shared_ptr<engine::Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh.get()];
    // The key is a raw address, which a new mesh can get after an old one has died. The weak
    // pointer tells the two apart, and in that case the GL objects and the id are reused and only
    // the contents are refilled.
    if (gpu.vao && gpu.version == mesh->version() && gpu.mesh.lock() == mesh) return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        gpu.id = nextMeshId_++;
        // Stores the entry's address, so `meshes_` must be a map whose elements stay in place when
        // others are added.
        meshById_[gpu.id] = &gpu;
    }
    gpu.mesh = mesh;
    gpu.version = mesh->version();
    const engine::Mesh& m = *mesh;
    std::vector<float> data;
    // Twelve floats a vertex: position 3, normal 3, uv 2, colour 4. Missing normals become up,
    // missing uvs zero and missing colours white, so short arrays still give full vertices.
    data.reserve(m.vertices.size() * 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::up();
        const engine::Vector2 uv = i < m.uv.size() ? m.uv[i] : engine::Vector2{};
        const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        data.insert(data.end(), {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, n.x, n.y, n.z, uv.x, uv.y,
                                 c.r, c.g, c.b, c.a});
    }
    // Per submesh: the local height range a fill runs over, and whether any vertex is see-through.
    gpu.subs.clear();
    gpu.info.clear();
    for (int s = 0; s < m.subMeshCount(); ++s) {
        const engine::SubMesh sub = m.GetSubMesh(s);
        SubMeshInfo info;
        bool first = true;
        // Stops at the end of the index array and skips indices without a vertex, so a submesh
        // that claims too much cannot read out of bounds.
        for (uint32_t k = sub.indexStart; k < sub.indexStart + sub.indexCount && k < m.indices.size(); ++k) {
            const uint32_t v = m.indices[k];
            if (v >= m.vertices.size()) continue;
            const float y = m.vertices[v].y;
            // The first vertex sets both ends, so the defaults do not widen the range: heights
            // 0.2, 0.9 and 0.5 give 0.2 to 0.9.
            info.lowest = first ? y : std::min(info.lowest, y);
            info.highest = first ? y : std::max(info.highest, y);
            first = false;
            if (v < m.colors.size() && m.colors[v].a < 0.999f) info.translucent = true;
        }
        gpu.subs.push_back(sub);
        gpu.info.push_back(info);
    }
    // Bound first because the vertex array records the element buffer and the attribute pointers
    // set below.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    // The stride is 48 bytes and the four attributes start at bytes 0, 12, 24 and 32, matching the
    // order in which `data` was filled.
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[a]);
    }
    // The instance attributes step once per instance; each run points them at its own slice.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (GLuint a = 0; a < kInstanceAttributes; ++a) {
        glEnableVertexAttribArray(kInstanceAttribute + a);
        glVertexAttribDivisor(kInstanceAttribute + a, 1);
    }
    // Unbound so that a later element buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
    return &gpu;
}

// Render calls this before collecting, so no draw of the coming frame refers to an entry removed
// here. The id is erased first, as it is read from the entry that goes next.
void SceneRenderer::DropDeadMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            glDeleteVertexArrays(1, &it->second.vao);
            meshById_.erase(it->second.id);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns an index rather than a pointer because `instances_` may move as it grows. The index
// follows the order of collecting; Render later copies the records into drawing order.
uint32_t SceneRenderer::AddInstance(const Matrix4x4& model, Color color, Vector4 a, Vector4 b) {
    Instance inst;
    std::memcpy(inst.model, model.m, sizeof inst.model);
    const float c[4] = {color.r, color.g, color.b, color.a};
    std::memcpy(inst.color, c, sizeof c);
    const float pa[4] = {a.x, a.y, a.z, a.w}, pb[4] = {b.x, b.y, b.z, b.w};
    std::memcpy(inst.paramA, pa, sizeof pa);
    std::memcpy(inst.paramB, pb, sizeof pb);
    instances_.push_back(inst);
    return static_cast<uint32_t>(instances_.size() - 1);
}

// The key holds what must be equal for draws to share one instanced call. Colour and shader floats
// live in the instance instead, so objects that differ just in those can still be drawn together.
void SceneRenderer::Queue(engine::DrawQueue& queue, GpuMesh& gpu, int subMesh, int shader, int variant,
                          uint32_t instance, float distance, int sortingOrder) {
    queue.Add({{gpu.id, subMesh, shader, variant}, instance, distance, sortingOrder});
}

void SceneRenderer::CollectRenderer(engine::Renderer& renderer, const FrameCamera& camera, float now) {
    const engine::GameObject* go = renderer.gameObject();
    const std::shared_ptr<engine::Mesh>* meshRef = MeshOf(&renderer);
    if (!meshRef || !*meshRef || (*meshRef)->indices.empty()) return;
    const auto& materials = renderer.sharedMaterials();
    if (materials.empty()) return;
    const engine::Mesh& mesh = **meshRef;
    // The animator's pose applies in the mesh's local space, before the object's own transform.
    const Matrix4x4 model = go->transform()->localToWorldMatrix() * PoseOf(go, &mesh, now);
    // A model scaled to nothing (a gun tier that is not shown) draws nothing.
    const float scale = MaxScale(model);
    if (scale < 1e-6f) return;
    const Vector3 centre = model.MultiplyPoint3x4(mesh.bounds().center);
    const float radius = mesh.bounds().extents.magnitude() * scale;
    // A shadow can be in view while its caster is not, so a caster gets a wider sphere: radius 2
    // reaches 5.
    const float reach = radius + (renderer.castsBlobShadow() ? radius + 1.0f : 0.0f);
    const float distance = (centre - camera.position).magnitude();
    // Past the fog's end everything is the horizon's colour: nothing of it would show.
    if (distance - reach > kFogEnd || !frustum_.SphereVisible(centre, reach)) return;
    // Comes after culling, so a mesh takes up GPU memory only once it may be seen.
    GpuMesh* gpu = Upload(*meshRef);
    const int subCount = static_cast<int>(gpu->subs.size());
    // With three materials on two submeshes, slots 0, 1 and 2 draw submeshes 0, 1 and 1. An empty
    // slot draws nothing.
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const engine::Material* material = materials[slot].get();
        if (!material) continue;
        // Extra slots draw the last submesh again, as the editor does.
        const int sub = std::min(static_cast<int>(slot), subCount - 1);
        if (gpu->subs[static_cast<size_t>(sub)].indexCount == 0) continue;
        const SubMeshInfo& info = gpu->info[static_cast<size_t>(sub)];
        const ShaderKind kind = KindOf(material->shader());
        Vector4 a, b;
        ShaderFloats(*material, kind, info.lowest, info.highest, a, b);
        const uint32_t instance = AddInstance(model, material->color(), a, b);
        const int shader = static_cast<int>(kind);
        if (kind == ShaderKind::NoodleFill) {
            // The filled part is solid; the empty part is glass, drawn with the transparent pass.
            Queue(material->color().a < 0.999f ? transparent_ : opaque_, *gpu, sub, shader, 0, instance,
                  distance, renderer.sortingOrder());
            // Both passes share one instance record and differ in the variant, which reaches the
            // shader as uFillPass.
            Queue(transparent_, *gpu, sub, shader, 1, instance, distance, renderer.sortingOrder());
        } else if (material->color().a < 0.999f || info.translucent) {
            Queue(transparent_, *gpu, sub, shader, 0, instance, distance, renderer.sortingOrder());
        } else {
            Queue(opaque_, *gpu, sub, shader, 0, instance, distance, renderer.sortingOrder());
        }
    }
    if (renderer.castsBlobShadow() && shadowMesh_) {
        // Placement can fail, and then there is no shadow. Otherwise its strength scales the
        // opacity: 0.5 turns 0.45 into 0.225.
        if (auto placed = engine::PlaceBlobShadow(model, mesh.bounds())) {
            GpuMesh* shadow = Upload(shadowMesh_);
            const uint32_t instance =
                AddInstance(placed->model, kShadowColor.WithAlpha(kShadowColor.a * placed->strength));
            Queue(shadows_, *shadow, 0, static_cast<int>(ShaderKind::Shadow), 0, instance, distance, 0);
        }
    }
}

// Handles the emitters that have a mesh; DrawParticles takes those without. Each particle is one
// instance shared by the mesh's submeshes.
void SceneRenderer::CollectMeshParticles(engine::World& world, const FrameCamera& camera) {
    for (engine::ParticleSystem* ps : world.FindComponents<engine::ParticleSystem>()) {
        const std::shared_ptr<engine::Mesh>& mesh = ps->emitter().mesh;
        if (!ps->enabled() || !mesh || mesh->indices.empty() || ps->particles().empty()) continue;
        GpuMesh* gpu = Upload(mesh);
        for (const engine::Particle& p : ps->particles()) {
            const float size = ps->SizeOf(p);
            // Facing the camera: the mesh's front (-z) turned towards it.
            Matrix4x4 model = Matrix4x4::identity();
            const Vector3 axes[3] = {camera.right * size, camera.up * size, camera.forward * size};
            for (int c = 0; c < 3; ++c) {
                model(0, c) = axes[c].x;
                model(1, c) = axes[c].y;
                model(2, c) = axes[c].z;
            }
            model(0, 3) = p.position.x;
            model(1, 3) = p.position.y;
            model(2, 3) = p.position.z;
            const Color color = ps->ColorOf(p);
            const uint32_t instance = AddInstance(model, color);
            const float distance = (p.position - camera.position).magnitude();
            // The first submesh decides for the whole mesh, so a particle's parts go to the same
            // queue.
            const bool clear = color.a < 0.999f || gpu->info.front().translucent;
            for (int s = 0; s < static_cast<int>(gpu->subs.size()); ++s)
                Queue(clear ? transparent_ : opaque_, *gpu, s, static_cast<int>(ShaderKind::Plain), 0,
                      instance, distance, 0);
        }
    }
}

void SceneRenderer::Collect(engine::World& world, const FrameCamera& camera) {
    instances_.clear();
    opaque_.Clear();
    shadows_.Clear();
    transparent_.Clear();
    const float now = world.time().time();
    // Must be set before the loop, since CollectRenderer culls against it.
    frustum_ = Frustum(camera.viewProjection);
    for (const auto& goPtr : world.objects()) {
        const engine::GameObject* go = goPtr.get();
        if (!go || !go->activeInHierarchy() || go->isDestroying()) continue;
        for (const auto& comp : go->components()) {
            auto* renderer = comp->As<engine::Renderer>();
            if (!renderer || !renderer->enabled() || renderer->isDestroying()) continue;
            CollectRenderer(*renderer, camera, now);
        }
    }
    CollectMeshParticles(world, camera);
    // Runs cover neighbouring draws, so sorting has to come before building them. Shadows and
    // transparent draws go back to front because they blend and write no depth; opaque ones can
    // rely on the depth test.
    opaque_.SortForOpaque();
    opaque_.BuildRuns();
    shadows_.SortBackToFront();
    shadows_.BuildRuns();
    transparent_.SortBackToFront();
    transparent_.BuildRuns();
}

// `uploadBase` is where this queue's instances start in the shared buffer. After 10 opaque draws,
// a shadow run with first = 3 starts at instance 13. The mesh program must be in use.
void SceneRenderer::DrawQueued(engine::DrawQueue& queue, size_t uploadBase) {
    for (const engine::DrawRun& run : queue.runs()) {
        auto it = meshById_.find(run.key.mesh);
        if (it == meshById_.end()) continue;
        const GpuMesh& gpu = *it->second;
        const engine::SubMesh sub = gpu.subs[static_cast<size_t>(run.key.subMesh)];
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Plain instanced drawing in GL 3.3 and ES 3.0 cannot start at a given instance, so the
        // attribute pointers are moved to the run's first record instead.
        const size_t base = (uploadBase + run.first) * sizeof(Instance);
        for (GLuint a = 0; a < kInstanceAttributes; ++a)
            glVertexAttribPointer(kInstanceAttribute + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
        program_.Set("uKind", run.key.shader);
        program_.Set("uFillPass", run.key.variant);
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<size_t>(sub.indexStart) * sizeof(uint32_t)),
            static_cast<GLsizei>(run.count));
        ++drawCalls_;
    }
}

void SceneRenderer::DrawSky(const FrameCamera& camera, Color horizon, Color zenith) {
    sky_.Use();
    sky_.Set("uInverseViewProj", camera.viewProjection.inverse());
    sky_.Set("uCameraPos", camera.position);
    sky_.Set("uHorizon", Rgb(horizon));
    sky_.Set("uZenith", Rgb(zenith));
    glBindVertexArray(skyVao_);
    // No buffer feeds these three vertices, so the vertex shader has to produce the positions
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

void SceneRenderer::DrawParticles(engine::World& world, SpriteBatch& batch, const FrameCamera& camera) {
    for (engine::ParticleSystem* ps : world.FindComponents<engine::ParticleSystem>()) {
        if (!ps->enabled() || ps->emitter().mesh) continue;
        for (const engine::Particle& p : ps->particles()) {
            // Half the size, since the corners lie on both sides of the centre. They run bottom
            // left, top left, top right, bottom right, as in FontAtlas::Draw.
            const float h = ps->SizeOf(p) * 0.5f;
            const Vector3 r = camera.right * h, u = camera.up * h;
            const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                        p.position + r - u};
            batch.Quad(corners, {}, ps->ColorOf(p), SpriteMode::SoftDot);
        }
    }
}

void SceneRenderer::DrawWorldText(engine::World& world, SpriteBatch& batch, const FontAtlas& font,
                                  const FrameCamera& camera) {
    for (engine::TextLabel* label : world.FindComponents<engine::TextLabel>()) {
        if (!label->enabled() || label->text().empty() || OnCanvas(label->gameObject())) continue;
        const Vector3 at = label->transform()->position();
        // Skips labels level with or behind the camera.
        if (Vector3::Dot(at - camera.position, camera.forward) <= 0.0f) continue;
        // The height of one line in world units. The absolute value keeps a mirrored parent from
        // turning the text over.
        const float size = label->fontSize() * engine::TextLabel::kWorldUnitsPerFontSize *
                           std::fabs(label->transform()->lossyScale().y);
        const Vector3 right = camera.right * size, up = camera.up * size;
        const Color c = label->color();
        if (label->outline()) {
            const Color dark(0.1f, 0.08f, 0.12f, 0.6f * c.a);
            const float o = 0.05f;
            // Eight dark copies, 45 degrees apart and 5% of a line height out, form the outline; i
            // = 2 shifts straight up. They go in before the text so that it covers them.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785398f;
                const Vector3 shift = right * (std::cos(a) * o) + up * (std::sin(a) * o);
                font.Draw(batch, label->text(), at + shift, right, up, label->bold(), label->alignment(),
                          dark);
            }
        }
        font.Draw(batch, label->text(), at, right, up, label->bold(), label->alignment(), c);
    }
}

void SceneRenderer::Render(engine::World& world, int width, int height, SpriteBatch& batch,
                           const FontAtlas& font) {
    drawCalls_ = 0;
    if (++frames_ % 120 == 0) DropDeadMeshes();
    const FrameCamera camera = CameraFor(world);
    // The horizon is hazy and light; the fog fades into exactly that colour.
    const Color horizon = Color::Lerp(camera.background, Color::white(), 0.3f);
    const Color zenith = Color::Lerp(camera.background, Color(0.2f, 0.42f, 0.85f), 0.6f);

    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so depth writes must be on for the depth buffer to be cleared.
    glDepthMask(GL_TRUE);
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending onto an opaque target leaves it opaque: 0.5 over
    // 1 gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test no depth is written either, so the sky stays behind whatever is drawn
    // later.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    DrawSky(camera, horizon, zenith);

    Collect(world, camera);
    // Every instance of the frame in one upload, in drawing order: opaque, shadows, transparent.
    upload_.clear();
    // Copies one record per draw, so a noodle's record, queued twice, appears twice. With 3 opaque
    // draws and 2 shadows, the first transparent one is at index 5.
    for (const engine::DrawQueue* q : {&opaque_, &shadows_, &transparent_})
        for (const engine::QueuedDraw& d : q->draws()) upload_.push_back(instances_[d.instance]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t bytes = std::max<size_t>(upload_.size(), 1) * sizeof(Instance);
    // Counted in bytes and never shrunk. Doubling avoids growing a little each frame: needing 300
    // with room for 200 gives 400, needing 500 gives 500.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    if (!upload_.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                        upload_.data());

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so an extra material slot that redraws the last submesh is not rejected
    // by the first drawing of it.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);

    engine::Light* light = nullptr;
    for (engine::Light* l : world.FindComponents<engine::Light>())
        if (l->enabled()) {
            light = l;
            break;
        }
    const Vector3 lightDir =
        light ? light->transform()->forward() : engine::Quaternion::Euler(50, -30, 0) * Vector3::forward();
    const Color lightColor = light ? light->color() * light->intensity() : Color(0.75f, 0.73f, 0.68f);
    const Color ambient = engine::Light::ambient();

    // Must come before the uniforms, which go to the program in use.
    program_.Use();
    program_.Set("uViewProj", camera.viewProjection);
    program_.Set("uLightDir", lightDir);
    program_.Set("uLightColor", Rgb(lightColor));
    program_.Set("uAmbient", Rgb(ambient));
    program_.Set("uCameraPos", camera.position);
    program_.Set("uFogColor", Rgb(horizon));
    glUniform2f(program_.Location("uFogRange"), kFogStart, kFogEnd);

    glDepthMask(GL_TRUE);
    DrawQueued(opaque_, 0);
    // Shadows and transparent surfaces are still hidden by opaque ones, but without depth writes
    // they do not cut holes in each other.
    glDepthMask(GL_FALSE);
    // Shadows lie a hair above the ground; the offset keeps them from flickering into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    DrawQueued(shadows_, opaque_.draws().size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The base has to follow the order in which `upload_` was filled.
    DrawQueued(transparent_, opaque_.draws().size() + shadows_.draws().size());
    glBindVertexArray(0);

    // The soft dots and the world's text share the sprite program and the font atlas: one call for both.
    batch.Begin(camera.viewProjection);
    DrawParticles(world, batch, camera);
    DrawWorldText(world, batch, font, camera);
    batch.Flush();
    // Restores depth writes and turns the depth test off, so an overlay drawn next is not hidden
    // by the scene.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace window
#endif
