#pragma once
// The trigger of a machine's noodle wall: enabled exactly while the wall is open. The gun passing an
// open wall moves to its tier.
#include "engine/object/Component.h"

namespace engine {
class BoxCollider;
}

class MachineNoodleWallCollider : public engine::Component {
  public:
    int Tier = 0;                             // the wall's tier index, from 0
    engine::BoxCollider* Collider = nullptr;  // set by the template

    void Settings(int tier) { Tier = tier; }
    void SetActive(bool value);
};
