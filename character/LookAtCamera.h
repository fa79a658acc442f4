#pragma once
// A billboard: each frame the object turns to look at the main camera.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"

namespace Orv::CharacterSystem {

class LookAtCamera : public engine::Component {
  public:
    void Update() override;

  private:
    engine::Ref<engine::Camera> camera_;  // found again only when it no longer is the main camera
};

}  // namespace Orv::CharacterSystem
