/*
 * Moves an object from held keys, polling the input state each frame through GetAxisRaw.
 */
#include "ui/SimpleCharacterMovement.h"

#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

namespace Orv::CollectableSystem::FloatingCollectableSystem {

namespace {
constexpr int kRight = 0x4000004F, kLeft = 0x40000050, kDown = 0x40000051, kUp = 0x40000052;
}  // namespace

float SimpleCharacterMovement::GetAxisRaw(const char* axis) const {
    const engine::InputState& in = world().input();
    auto held = [&](int a, int b) { return in.GetKey(a) || in.GetKey(b); };
    const std::string_view name(axis);
    // Each direction counts once however many of its keys are held, and opposite directions
    // cancel: right and left together give 1 - 1 = 0.
    if (name == "Horizontal") return (held(kRight, 'd') ? 1.0f : 0.0f) - (held(kLeft, 'a') ? 1.0f : 0.0f);
    if (name == "Vertical") return (held(kUp, 'w') ? 1.0f : 0.0f) - (held(kDown, 's') ? 1.0f : 0.0f);
    return 0.0f;
}

void SimpleCharacterMovement::Update() {
    // Scaling by frame time makes the speed units per second: 4 at 0.02 s gives a step of 0.08.
    // The axes are not normalized, so a diagonal moves 0.08 on both, about 0.113 in all.
    const float step = MovementSpeed * engine::Time::deltaTime();
    transform()->Translate({GetAxisRaw("Horizontal") * step, 0.0f, GetAxisRaw("Vertical") * step},
                           engine::Space::Self);
}

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
