#pragma once
// Runs the character's brain once a frame.
#include "character/CachedComponent.h"
#include "character/ICharacterBrain.h"
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class CharacterInputController : public engine::Component {
  public:
    // Looked up again whenever the one found before is gone (see CachedComponent).
    ICharacterBrain* CharacterBrain() const { return characterBrain.Get(*this); }

    void Update() override {
        if (ICharacterBrain* brain = CharacterBrain()) brain->Logic();
    }

  private:
    mutable CachedComponent<ICharacterBrain> characterBrain;
};

}  // namespace Orv::CharacterSystem
