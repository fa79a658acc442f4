/*
 * Gives panels their registration, visibility switching and shared tween ids. ShowPanel and
 * HidePanel test the alpha first, then either hand over to an animation on the same object or set
 * the canvas group at once through SetPanel.
 */
#include "ui/OrvPanel.h"

#include "engine/object/GameObject.h"
#include "ui/IUIPanelAnimation.h"
#include "ui/OrvPanelList.h"

namespace Orv::UI {

void OrvPanel::OnCreate() {
    OrvPanelList::OrvPanels()[PanelID] = this;
}

engine::CanvasGroup* OrvPanel::CanvasGroup() {
    if (!canvasGroup_) {
        canvasGroup_ = GetComponent<engine::CanvasGroup>();
        // Adding a missing group is what lets the other methods use the result without a null
        // check.
        if (!canvasGroup_) canvasGroup_ = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return canvasGroup_.get();
}

void OrvPanel::SetPanel(float alpha, bool interactable, bool blocksRaycast) {
    engine::CanvasGroup* group = CanvasGroup();
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycast);
}

void OrvPanel::ShowPanel() {
    if (CanvasGroup()->alpha() > 0.0f) return;
    if (IUIPanelAnimation* animation = GetComponent<IUIPanelAnimation>()) {
        // Nothing else is set after the handover, so the animation itself must call SetPanel to
        // change the alpha and input flags.
        animation->DoShowAnimation();
        return;
    }
    SetPanel(1, true, true);
}

void OrvPanel::HidePanel() {
    if (CanvasGroup()->alpha() == 0.0f) return;
    if (IUIPanelAnimation* animation = GetComponent<IUIPanelAnimation>()) {
        animation->DoHideAnimation();
        return;
    }
    SetPanel(0, false, false);
}

void OrvPanel::TogglePanel() {
    // An alpha of 0.3 in the middle of a fade counts as shown, so toggling then hides.
    if (CanvasGroup()->alpha() != 0.0f)
        HidePanel();
    else
        ShowPanel();
}

std::string TweenIdOf(const engine::Object& owner, const char* suffix) {
    // The instance id keeps two components with the same suffix apart, so killing one's tween
    // leaves the other's running.
    return std::to_string(owner.GetInstanceID()) + suffix;
}

}  // namespace Orv::UI
