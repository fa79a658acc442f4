#pragma once
// How the track objects look: their colours, and a helper that hangs a mesh with its own materials under
// an object (so the mesh's scale never touches the object's colliders).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace content::palette {
inline constexpr engine::Color kGateRed = engine::Color::Hex(0xF2464B);
inline constexpr engine::Color kGateGreen = engine::Color::Hex(0x35C76A);
inline constexpr engine::Color kGateText = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kSplash = engine::Color::Hex(0xFFE27A);
inline constexpr engine::Color kBottleGlass = engine::Color(0.85f, 0.95f, 1.0f, 0.3f);
inline constexpr engine::Color kBottleCap = engine::Color::Hex(0xD9473F);
inline constexpr engine::Color kMachine = engine::Color::Hex(0x2FA6A0);
inline constexpr engine::Color kPipe = engine::Color::Hex(0x9AA5B1);
inline constexpr engine::Color kNoodleWall = engine::Color::Hex(0xF5D76E);
inline constexpr engine::Color kStarLit = engine::Color::Hex(0xFFC83D);
inline constexpr engine::Color kStarUnlit = engine::Color::Hex(0x6B6F78);
inline constexpr engine::Color kGunIcon = engine::Color::Hex(0xFF5A5F);
inline constexpr engine::Color kBeltFrame = engine::Color::Hex(0x6C7A89);
inline constexpr engine::Color kBelt = engine::Color::Hex(0x4A5568);
inline constexpr engine::Color kTray = engine::Color::Hex(0xE0E4EA);
}  // namespace content::palette

namespace content {

// Draw order of the see-through looks: the bottles' glass, then the machines' tubes, then the gate panels.
// Each kind then draws in one call instead of one per stretch where they alternate with distance, and a
// bottle or tube seen through a panel still shows behind it.
inline constexpr int kTubeGlassOrder = 1;
inline constexpr int kGatePanelOrder = 2;

std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, engine::Color color);

// The named mesh; while the renderer does not know the name, a plain block of the same footprint, so a
// level still shows where everything stands.
std::shared_ptr<engine::Mesh> TrackMesh(const std::string& name);

struct LookPose {
    LookPose(engine::Vector3 scale_ = engine::Vector3::one(), engine::Vector3 offset_ = {},
             engine::Quaternion rotation_ = engine::Quaternion::identity())
        : scale(scale_), offset(offset_), rotation(rotation_) {}
    engine::Vector3 scale;
    engine::Vector3 offset;
    engine::Quaternion rotation;
};

// Adds a child named `name` drawing `mesh` with `materials` (one per submesh).
engine::GameObject* AddMeshLook(engine::GameObject& owner, const std::string& name,
                                std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<engine::Material>> materials,
                                const LookPose& pose = {});

}  // namespace content
