#pragma once
// A trigger volume around a curved surface (the inside of a loop or a spiral about this object): each
// physics step every character inside is turned to the surface under it. A ray goes from the character
// away from this object's position, the surface's centre; the character's rotation becomes the one that
// maps this object's forward onto the normal of the surface hit. A character whose ray hits nothing keeps
// its rotation.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/physics/LayerMask.h"

namespace Orv::CharacterSystem {

class Character;

class SpiralGround : public engine::Component {
  public:
    static constexpr float kRayLength = 50.0f;  // metres

    // Held by handles: a character destroyed inside drops out.
    std::vector<engine::Ref<Character>> characters;
    engine::LayerMask surfaceLayers = engine::LayerMask::All();

    void OnTriggerEntered(engine::Collider* other) override;
    void OnTriggerLeft(engine::Collider* other) override;
    void PhysicsStep() override;
};

}  // namespace Orv::CharacterSystem
