#pragma once
// The player's brain: walks where the touch input points (its x sideways, its y forward).
#include "character/CharacterBrainBase.h"

namespace Orv::CharacterSystem {

class PlayerPlatformerBrain : public CharacterBrainBase {
  public:
    engine::Transform* t() const { return InterfaceBase::transform(); }
    // Asks the character to take `damage`.
    void Hit(int damage);

    void Logic() override;
};

}  // namespace Orv::CharacterSystem
