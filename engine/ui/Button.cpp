/*
 * Decides whether a button can be used, and derives its tint and click handling from that answer,
 * asked afresh on each call.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/CanvasGroupState.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && EffectiveCanvasGroupState(transform()).interactable;
}

Color Button::currentTint() const {
    // Disabled wins over pressed, so a button disabled while held shows the disabled colour.
    const Color c =
        !IsInteractable() ? colors.disabledColor : (pressed_ ? colors.pressedColor : colors.normalColor);
    return c * colors.colorMultiplier;
}

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    World::Guard(this, "Button.onClick", [&] { onClick.Raise(); });
}

}  // namespace engine
