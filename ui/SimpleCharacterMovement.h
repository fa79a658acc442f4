#pragma once
// A test mover for the collectable samples: each frame it moves in its own space by the unsmoothed
// "Horizontal" and "Vertical" axes times MovementSpeed. The axes come from the arrow keys and A/D, W/S
// (the keycodes the desktop window reports): -1, 0 or 1 each.
#include "engine/object/Component.h"

namespace Orv::CollectableSystem::FloatingCollectableSystem {

class SimpleCharacterMovement : public engine::Component {
  public:
    float MovementSpeed = 0.0f;

    // "Horizontal" or "Vertical"; 0 for any other name.
    float GetAxisRaw(const char* axis) const;
    void Update() override;
};

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
