#pragma once
// A trigger volume that completes the stage when the player character enters it (or leaves it, with
// OnEnter off), as a success or a failure.
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class CompleteStageTrigger : public engine::Component {
  public:
    bool OnEnter = true;
    bool isSuccess = true;

    void OnTriggerEntered(engine::Collider* other) override;
    void OnTriggerLeft(engine::Collider* other) override;

  private:
    void Complete(engine::Collider* other);
};

}  // namespace Orv::CharacterSystem
