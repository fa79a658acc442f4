#pragma once
// A character's behaviour: each frame its Logic() gives the controller a direction.
#include "character/ICharacterController.h"
#include "core/InterfaceBase.h"

namespace Orv::CharacterSystem {

class ICharacterBrain : public IComponent {
  public:
    virtual ICharacterController* CharacterController() = 0;
    virtual void Initialize() = 0;
    virtual void Logic() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Orv::CharacterSystem
