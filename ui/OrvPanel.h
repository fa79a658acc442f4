#pragma once
// The base of every panel. A panel is shown and hidden only through the canvas group on its own object
// (alpha, interactable, blocks raycasts); the object stays active, so the panel keeps listening to game
// events while invisible. Shown or hidden is read from the alpha alone. When the object carries a panel
// animation, show and hide hand over to it.
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Orv::UI {

class OrvPanel : public engine::Component {
  public:
    std::string PanelID;
    // Raised by nothing in the game; the panel animations listen to them.
    engine::Event<> OnPanelShown;
    engine::Event<> OnPanelHide;

    // Registers the panel under its PanelID.
    void OnCreate() override;
    // Nothing when the panel is even partly visible.
    virtual void ShowPanel();
    // Nothing when the alpha is already 0.
    virtual void HidePanel();
    virtual void TogglePanel();

    void SetPanel(float alpha, bool interactable, bool blocksRaycast);

  protected:
    // The canvas group of this object (added if the object lacks one).
    engine::CanvasGroup* CanvasGroup();

  private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

// "<instance id><suffix>", the form of every tween id a component owns.
std::string TweenIdOf(const engine::Object& owner, const char* suffix);

}  // namespace Orv::UI
