/*
 * Given an input manager, Update rewrites its InputDirection from the pointer: zero while the
 * button is up, otherwise the offset from the press point, which is stored on the first held
 * update.
 */
#include "content/DragJoystick.h"

#include "engine/object/World.h"
#include "engine/ui/Screen.h"
#include "services/InputManager.h"

namespace content {

void DragJoystick::Update() {
    Orv::Core::InputManager* manager = Orv::Core::InputManager::Instance();
    if (!manager) return;
    const engine::InputState& input = world().input();
    if (!input.GetMouseButton(0)) {
        held_ = false;
        manager->InputDirection = {};
        return;
    }
    const engine::Vector2 at = input.mousePosition();
    if (!held_) {
        held_ = true;
        startX_ = at.x;
        startY_ = at.y;
    }
    // On a screen 1000 high, radius 0.1 makes 100 a full drag. Both axes share this divisor, so
    // the screen's shape doesn't skew the direction.
    const float full = radius * static_cast<float>(engine::Screen::height());
    engine::Vector3 direction{(at.x - startX_) / full, (at.y - startY_) / full, 0.0f};
    manager->InputDirection = engine::Vector3::ClampMagnitude(direction, 1.0f);
}

}  // namespace content
