#pragma once
// A clickable control. The event system sends it pointer down, up and click; a click (a press and a
// release over the same button) raises onClick when the button is active, interactable and every canvas
// group above it is interactable. The tint of the target graphic follows the state.
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Button : public Component {
  public:
    Event<> onClick;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    // Own flag, active, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // Tint for the target graphic in the current state.
    Color currentTint() const;

    virtual void OnPointerDown() { pressed_ = true; }
    virtual void OnPointerUp() { pressed_ = false; }
    // Raises onClick if the button can be used now.
    virtual void OnPointerClick();
    // Clicks from code (and tests) take the same path as a pointer click.
    void Press() { OnPointerClick(); }

  private:
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
