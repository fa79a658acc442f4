#ifdef NOODLE_HAVE_WINDOW
#include "SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Shaders.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Animator.h"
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

namespace {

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
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// Transparent when the colour has alpha; a noodle fill's empty part is always drawn in the transparent pass.
bool IsTransparent(const engine::Material& m) {
    return m.color().a < 0.999f;
}

// Cosmetic poses from the state machine's last trigger: a gun kicks back on "Shoot", a head bobs on "Eat".
Matrix4x4 AnimatorPose(const engine::GameObject* go, float now) {
    const engine::Animator* animator = go->GetComponentInParent<engine::Animator>();
    if (!animator || animator->triggerCount() == 0) return Matrix4x4::identity();
    static const int shoot = engine::Animator::StringToHash("Shoot");
    static const int eat = engine::Animator::StringToHash("Eat");
    const float since = (now - animator->lastTriggerTime()) * animator->speed();
    if (animator->lastTrigger() == shoot && since >= 0 && since < 0.12f) {
        const float k = 1.0f - since / 0.12f;
        return Matrix4x4::Translate({0, 0, -0.12f * k});
    }
    if (animator->lastTrigger() == eat && since >= 0 && since < 0.3f) {
        const float k = std::sin(since / 0.3f * 3.14159265f);
        return Matrix4x4::Scale({1 + 0.12f * k, 1 - 0.1f * k, 1 + 0.12f * k});
    }
    return Matrix4x4::identity();
}

const std::shared_ptr<engine::Mesh>* MeshOf(const engine::Renderer* renderer) {
    if (auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer))
        return &skinned->sharedMesh();
    if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) return &filter->sharedMesh();
    return nullptr;
}

// The six planes of the view frustum from the view-projection matrix, normalised, pointing inwards.
struct Frustum {
    engine::Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        for (int i = 0; i < 3; ++i) {
            for (int sign = 0; sign < 2; ++sign) {
                const float s = sign == 0 ? 1.0f : -1.0f;
                engine::Vector4 p{m(3, 0) + s * m(i, 0), m(3, 1) + s * m(i, 1), m(3, 2) + s * m(i, 2),
                                  m(3, 3) + s * m(i, 3)};
                const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
                planes[i * 2 + sign] = len > 0 ? p / len : p;
            }
        }
    }
    bool SphereVisible(Vector3 c, float r) const {
        for (const engine::Vector4& p : planes)
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
        return true;
    }
};

float MaxScale(const Matrix4x4& m) {
    const float sx = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    const float sy = Vector3{m(0, 1), m(1, 1), m(2, 1)}.magnitude();
    const float sz = Vector3{m(0, 2), m(1, 2), m(2, 2)}.magnitude();
    return std::max(sx, std::max(sy, sz));
}

bool OnCanvas(const engine::GameObject* go) {
    return go->GetComponentInParent<engine::Canvas>() != nullptr;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& [key, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
}

bool SceneRenderer::Init(std::string& error) {
    return program_.Build(kMeshVertexShader, kMeshFragmentShader, error);
}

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
    fc.viewProjection = fc.projection * fc.view;
    return fc;
}

SceneRenderer::GpuMesh* SceneRenderer::Upload(const std::shared_ptr<engine::Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh.get()];
    if (gpu.vao && gpu.version == mesh->version() && !gpu.mesh.expired() && gpu.mesh.lock() == mesh)
        return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    gpu.mesh = mesh;
    gpu.version = mesh->version();
    const engine::Mesh& m = *mesh;
    std::vector<float> data;
    data.reserve(m.vertices.size() * 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::up();
        const engine::Vector2 uv = i < m.uv.size() ? m.uv[i] : engine::Vector2{};
        const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        data.insert(data.end(), {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, n.x, n.y, n.z, uv.x, uv.y,
                                 c.r, c.g, c.b, c.a});
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[a]);
    }
    glBindVertexArray(0);
    return &gpu;
}

void SceneRenderer::DropDeadMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneRenderer::Collect(engine::World& world, const FrameCamera& camera) {
    opaque_.clear();
    transparent_.clear();
    const float now = world.time().time();
    const Frustum frustum(camera.viewProjection);
    for (const auto& goPtr : world.objects()) {
        const engine::GameObject* go = goPtr.get();
        if (!go || !go->activeInHierarchy() || go->isDestroying()) continue;
        for (const auto& comp : go->components()) {
            auto* renderer = dynamic_cast<engine::Renderer*>(comp.get());
            if (!renderer || !renderer->enabled() || renderer->isDestroying()) continue;
            const std::shared_ptr<engine::Mesh>* meshRef = MeshOf(renderer);
            if (!meshRef || !*meshRef || (*meshRef)->indices.empty()) continue;
            const auto& materials = renderer->sharedMaterials();
            if (materials.empty()) continue;
            const Matrix4x4 model = go->transform()->localToWorldMatrix() * AnimatorPose(go, now);
            const Vector3 centre = model.MultiplyPoint3x4((*meshRef)->bounds().center);
            if (!frustum.SphereVisible(centre, (*meshRef)->bounds().extents.magnitude() * MaxScale(model)))
                continue;
            GpuMesh* gpu = Upload(*meshRef);
            const float distance = (centre - camera.position).magnitude();
            const int subCount = (*meshRef)->subMeshCount();
            for (size_t slot = 0; slot < materials.size(); ++slot) {
                const engine::Material* material = materials[slot].get();
                if (!material) continue;
                // Extra slots draw the last submesh again, as the editor does.
                const engine::SubMesh sub =
                    (*meshRef)->GetSubMesh(std::min(static_cast<int>(slot), subCount - 1));
                if (sub.indexCount == 0) continue;
                DrawItem item{
                    model, gpu, sub, material, (*meshRef)->bounds(), distance, renderer->sortingOrder(), 0};
                if (KindOf(material->shader()) == ShaderKind::NoodleFill) {
                    opaque_.push_back(item);
                    item.fillPass = 1;
                    transparent_.push_back(item);
                } else if (IsTransparent(*material)) {
                    transparent_.push_back(item);
                } else {
                    opaque_.push_back(item);
                }
            }
        }
    }
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

void SceneRenderer::Draw(const DrawItem& item) {
    const engine::Material& m = *item.material;
    const ShaderKind kind = KindOf(m.shader());
    const PropertyIds& ids = Ids();
    program_.Set("uModel", item.model);
    program_.Set("uNormalMatrix", item.model.inverse().transpose());
    program_.Set("uKind", static_cast<int>(kind));
    program_.Set("uColor", m.color());
    program_.Set("uFillPass", item.fillPass);
    if (kind == ShaderKind::NoodleFill) {
        glUniform2f(program_.Location("uFillRange"), item.bounds.min().y, item.bounds.max().y);
        program_.Set("uRopePos", m.GetFloat(ids.ropePos));
        program_.Set("uEmptyColor",
                     m.HasProperty(ids.emptyColor) ? m.GetColor(ids.emptyColor) : Color(1, 1, 1, 0.28f));
    } else if (kind == ShaderKind::WallHole) {
        const engine::Vector4 hit = m.GetVector(ids.hitPoint);
        program_.Set("uHitPoint", Vector3{hit.x, hit.y, hit.z});
        program_.Set("uSlider", m.GetFloat(ids.slider));
        program_.Set("uOuterRadius", m.HasProperty(ids.outerRadius) ? m.GetFloat(ids.outerRadius) : 0.15f);
        program_.Set("uCircleSize", m.HasProperty(ids.circleSize) ? m.GetFloat(ids.circleSize) : 1.0f);
    } else if (kind == ShaderKind::Belt) {
        const engine::Vector2 offset = m.mainTextureOffset();
        glUniform2f(program_.Location("uTexOffset"), offset.x, offset.y);
    }
    glBindVertexArray(item.gpu->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(item.sub.indexStart) * sizeof(uint32_t)));
    ++drawCalls_;
}

void SceneRenderer::DrawSky(SpriteBatch& batch, int width, int height, Color background) {
    // A soft vertical gradient from the camera's background colour at the horizon to a deeper blue above.
    const Color top = Color::Lerp(background, Color(0.25f, 0.5f, 0.85f), 0.45f);
    const Color bottom = Color::Lerp(background, Color(1.0f, 0.95f, 0.85f), 0.25f);
    const Color colors[4] = {bottom, top, top, bottom};
    batch.Begin(Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1));
    batch.GradientRect(0, 0, static_cast<float>(width), static_cast<float>(height), colors);
    batch.Flush();
}

void SceneRenderer::DrawParticles(engine::World& world, SpriteBatch& batch, const FrameCamera& camera) {
    batch.Begin(camera.viewProjection);
    for (engine::ParticleSystem* ps : world.FindComponents<engine::ParticleSystem>()) {
        if (!ps->enabled()) continue;
        for (const engine::Particle& p : ps->particles()) {
            const float h = ps->SizeOf(p) * 0.5f;
            const Vector3 r = camera.right * h, u = camera.up * h;
            const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                        p.position + r - u};
            batch.Quad(corners, {}, ps->ColorOf(p), SpriteMode::SoftDot);
        }
    }
    batch.Flush();
}

void SceneRenderer::DrawWorldText(engine::World& world, SpriteBatch& batch, const FontAtlas& font,
                                  const FrameCamera& camera) {
    batch.Begin(camera.viewProjection);
    for (engine::TextLabel* label : world.FindComponents<engine::TextLabel>()) {
        if (!label->enabled() || label->text().empty() || OnCanvas(label->gameObject())) continue;
        const Vector3 at = label->transform()->position();
        if (Vector3::Dot(at - camera.position, camera.forward) <= 0.0f) continue;
        const float size = label->fontSize() * engine::TextLabel::kWorldUnitsPerFontSize *
                           std::fabs(label->transform()->lossyScale().y);
        const Vector3 right = camera.right * size, up = camera.up * size;
        const Color c = label->color();
        if (label->outline()) {
            const Color dark(0.1f, 0.08f, 0.12f, 0.6f * c.a);
            const float o = 0.05f;
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785398f;
                const Vector3 shift = right * (std::cos(a) * o) + up * (std::sin(a) * o);
                font.Draw(batch, label->text(), at + shift, right, up, label->bold(), label->alignment(),
                          dark);
            }
        }
        font.Draw(batch, label->text(), at, right, up, label->bold(), label->alignment(), c);
    }
    batch.Flush();
}

void SceneRenderer::Render(engine::World& world, int width, int height, SpriteBatch& batch,
                           const FontAtlas& font) {
    drawCalls_ = 0;
    if (++frames_ % 120 == 0) DropDeadMeshes();
    const FrameCamera camera = CameraFor(world);

    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    DrawSky(batch, width, height, camera.background);

    Collect(world, camera);
    glEnable(GL_DEPTH_TEST);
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

    program_.Use();
    program_.Set("uViewProj", camera.viewProjection);
    program_.Set("uLightDir", lightDir);
    program_.Set("uLightColor", Vector3{lightColor.r, lightColor.g, lightColor.b});
    program_.Set("uAmbient", Vector3{ambient.r, ambient.g, ambient.b});
    program_.Set("uCameraPos", camera.position);
    program_.Set("uFogColor", Vector3{camera.background.r, camera.background.g, camera.background.b});
    glUniform2f(program_.Location("uFogRange"), 80.0f, 220.0f);

    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque_) Draw(item);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent_) Draw(item);
    glBindVertexArray(0);

    DrawParticles(world, batch, camera);
    DrawWorldText(world, batch, font, camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace window
#endif
