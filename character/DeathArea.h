#pragma once
// A trigger volume that kills any character whose collider enters it.
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class DeathArea : public engine::Component {
  public:
    void OnTriggerEntered(engine::Collider* other) override;
};

}  // namespace Orv::CharacterSystem
