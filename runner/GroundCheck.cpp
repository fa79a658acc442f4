/*
 * Casts downward each physics step, testing platforms only when ground misses, and passes the
 * result to the character found in the parents, which ignores a state it already has.
 */
#include "runner/GroundCheck.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

void GroundCheck::OnCreate() {
    // A probe created at height 1.0 gets a ray of 1.1, ending at -0.1. At height 3.0 the same ray
    // ends at 1.9 and misses ground at 0.
    _rayDistance = transform()->position().y + RAY_OFFSET;
}

SplineCharacter* GroundCheck::Character() {
    if (!_splineCharacter) _splineCharacter = GetComponentInParent<SplineCharacter>();
    return _splineCharacter;
}

void GroundCheck::PhysicsStep() {
    SplineCharacter* character = Character();
    if (!character) return;
    const engine::Vector3 origin = transform()->position();
    if (engine::Physics::Raycast(origin, engine::Vector3::down(), nullptr, _rayDistance, GroundLayer)) {
        character->TryChangeLocationState(CharacterLocationState::OnGround);
        return;
    }
    bool onPlatform =
        engine::Physics::Raycast(origin, engine::Vector3::down(), nullptr, _rayDistance, PlatformLayer);
    character->TryChangeLocationState(onPlatform ? CharacterLocationState::OnPlatform
                                                 : CharacterLocationState::OnAir);
}

}  // namespace Orv::SplineMovementSystem
