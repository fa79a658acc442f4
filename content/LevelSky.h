#pragma once
// The sky of a level scene: while the level is active the main camera (which lives in the boot scene) clears
// to its colour, and the haze and the fog follow; it gives the camera its old colour back when it goes.
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace content {

class LevelSky : public engine::Component {
  public:
    engine::Color sky;

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    engine::Color previous_;
    bool applied_ = false;
};

}  // namespace content
