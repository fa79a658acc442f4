#pragma once
// The game's handle on the real camera's brain; tells the camera manager where the brain is.
#include "engine/object/Component.h"

namespace engine {
class CameraBrain;
}

class CameraBrain : public engine::Component {
  public:
    engine::CameraBrain* Brain();

    void OnActivate() override;

  private:
    engine::CameraBrain* _brain = nullptr;
};
