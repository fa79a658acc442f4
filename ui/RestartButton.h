#pragma once
// The in-game restart button: every pointer click, after the button's own click handling, completes the
// stage as a failure (which the game manager ignores before the level has started and after it ended).
#include "engine/ui/Button.h"

namespace Orv::UI {

class RestartButton : public engine::Button {
  public:
    void OnPointerClick() override;

  private:
    void RestartLevel();
};

}  // namespace Orv::UI
