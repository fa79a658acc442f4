/*
 * Supplies the materials and meshes that track objects are drawn with. TrackMesh prefers a mesh
 * the engine knows by name and otherwise builds a simple shape once and shares it. AddMeshLook
 * puts a mesh and its materials on a child object with its own pose.
 */
#include "content/TrackObjectLooks.h"

#include <map>

#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {

std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, engine::Color color) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    return material;
}

namespace {

// Footprints of the named meshes (standing on y = 0, facing -z), from a primitive.
struct StandIn {
    engine::PrimitiveType primitive;
    engine::Vector3 size;     // of the primitive scaled to the footprint
    bool secondPart = false;  // the named mesh has a second submesh, left empty here
};

std::shared_ptr<engine::Mesh> BuildStandIn(const StandIn& s) {
    const std::shared_ptr<engine::Mesh> primitive = engine::Mesh::Primitive(s.primitive);
    // Cylinders are 2 high; every other primitive is 1 across.
    const float height = s.primitive == engine::PrimitiveType::Cylinder ? 2.0f : 1.0f;
    // Divides out the primitive's own height: a cylinder meant to be 1 high is scaled by 0.5. The
    // transform below then lifts it by half its final height, so its base rests on y = 0.
    const engine::Vector3 scale{s.size.x, s.size.y / height, s.size.z};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->Append(*primitive,
                 engine::Matrix4x4::TRS({0, s.size.y / 2, 0}, engine::Quaternion::identity(), scale));
    // The empty part keeps a second submesh in place, so a list of two materials still matches the
    // mesh.
    if (s.secondPart)
        mesh->Append(engine::Mesh(), engine::Matrix4x4::identity(), engine::Color::white(), true);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> TrackMesh(const std::string& name) {
    if (std::shared_ptr<engine::Mesh> named = engine::Mesh::Named(name)) return named;
    static const std::map<std::string, StandIn> standIns = {
        {"GatePanel", {engine::PrimitiveType::Cube, {1.0f, 1.0f, 0.05f}}},
        {"GateSide", {engine::PrimitiveType::Cylinder, {0.12f, 1.0f, 0.12f}}},
        {"MachineBody", {engine::PrimitiveType::Cube, {2.0f, 2.0f, 2.0f}}},
        {"MachineTube", {engine::PrimitiveType::Cylinder, {0.56f, 2.0f, 0.56f}, true}},
        {"NoodleWall", {engine::PrimitiveType::Cube, {4.0f, 2.5f, 0.3f}}},
        {"Star", {engine::PrimitiveType::Sphere, {0.6f, 0.6f, 0.2f}}},
    };
    // Kept for the whole process and shared by all callers, so a change to one of these meshes
    // shows on every object using it.
    static std::map<std::string, std::shared_ptr<engine::Mesh>> built;
    if (auto it = built.find(name); it != built.end()) return it->second;
    if (auto it = standIns.find(name); it != standIns.end()) return built[name] = BuildStandIn(it->second);
    // Matches names that begin with "GunTier" and gives them all the one "Gun" mesh. That lookup
    // can come back empty, and other unknown names return null, so callers must expect null.
    if (name.rfind("GunTier", 0) == 0) return engine::Mesh::Named("Gun");
    return nullptr;
}

engine::GameObject* AddMeshLook(engine::GameObject& owner, const std::string& name,
                                std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<engine::Material>> materials,
                                const LookPose& pose) {
    engine::GameObject* look = engine::GameObject::Create(name, owner.transform());
    look->transform()->SetLocalPosition(pose.offset);
    look->transform()->SetLocalRotation(pose.rotation);
    look->transform()->SetLocalScale(pose.scale);
    look->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return look;
}

}  // namespace content
