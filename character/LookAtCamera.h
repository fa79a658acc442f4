#pragma once
// A billboard: each frame the object turns to look at the main camera.
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class LookAtCamera : public engine::Component {
  public:
    void Update() override;
};

}  // namespace Orv::CharacterSystem
