#pragma once
// Fades and gates a UI subtree. Nested groups combine: alpha multiplies, interactable and blocksRaycasts
// need every group above to allow them.
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
