#pragma once
// Runs the character's brain once a frame.
#include "character/ICharacterBrain.h"
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class CharacterInputController : public engine::Component {
  public:
    // Looked up again on every access.
    ICharacterBrain* CharacterBrain() const { return GetComponent<ICharacterBrain>(); }

    void Update() override {
        if (ICharacterBrain* brain = CharacterBrain()) brain->Logic();
    }
};

}  // namespace Orv::CharacterSystem
