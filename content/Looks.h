#pragma once
// What the content looks like: a small palette and a helper that hangs a mesh under an object, so the
// mesh's scale never touches the object's colliders.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace content::palette {
inline constexpr engine::Color kTrack = engine::Color::Hex(0xF4C77D);
inline constexpr engine::Color kTrackEdge = engine::Color::Hex(0xE39A5B);
inline constexpr engine::Color kPlatform = engine::Color::Hex(0xE6865C);
inline constexpr engine::Color kPlatformStripe = engine::Color::Hex(0xF0A070);
inline constexpr engine::Color kJumpPad = engine::Color::Hex(0x4FB6E8);
inline constexpr engine::Color kGun = engine::Color::Hex(0xFF5A5F);
inline constexpr engine::Color kHand = engine::Color::Hex(0xF2C6A0);
inline constexpr engine::Color kStagger = engine::Color::Hex(0xFF3030);
inline constexpr engine::Color kNoodle = engine::Color::Hex(0xF7E08A);
inline constexpr engine::Color kLawn = engine::Color::Hex(0x8CCB7E);
}  // namespace content::palette

namespace content {

// Adds a child "Look" drawing `mesh` in `color`, scaled by `scale` and raised by `offset`; with
// `castsShadow`, a soft round shadow lies on the ground below it.
engine::GameObject* AddLook(engine::GameObject& owner, std::shared_ptr<engine::Mesh> mesh,
                            engine::Color color, engine::Vector3 scale = engine::Vector3::one(),
                            engine::Vector3 offset = {}, bool castsShadow = false);

}  // namespace content
