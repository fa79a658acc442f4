#pragma once
// Anything that takes damage.
#include "core/InterfaceBase.h"

namespace Orv::CharacterSystem {

class IDamagable : public IComponent {
  public:
    virtual void Damage(int damageAmount) = 0;
};

}  // namespace Orv::CharacterSystem
