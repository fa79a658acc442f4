/*
 * Keeps a list of the characters inside the trigger and sets their rotation in the physics step.
 * The trigger callbacks add and remove entries; the step first drops handles whose character is
 * gone, then casts one ray for each that remains.
 */
#include "character/SpiralGround.h"

#include <algorithm>

#include "character/Character.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Orv::CharacterSystem {

void SpiralGround::OnTriggerEntered(engine::Collider* other) {
    Character* c = other ? other->GetComponent<Character>() : nullptr;
    // A second enter event for a listed character adds nothing, so it is turned once per step.
    if (!c || std::find(characters.begin(), characters.end(), c) != characters.end()) return;
    characters.emplace_back(c);
}

void SpiralGround::OnTriggerLeft(engine::Collider* other) {
    Character* c = other ? other->GetComponent<Character>() : nullptr;
    if (!c) return;
    auto it = std::find(characters.begin(), characters.end(), c);
    if (it != characters.end()) characters.erase(it);
}

void SpiralGround::PhysicsStep() {
    // Must run before the loop, which dereferences each handle unchecked.
    std::erase_if(characters, [](const engine::Ref<Character>& c) { return !c; });
    const engine::Vector3 centre = transform()->position();
    for (const engine::Ref<Character>& c : characters) {
        engine::Transform* t = c->transform();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(t->position(), t->position() - centre, &hit, kRayLength, surfaceLayers))
            t->SetRotation(engine::Quaternion::FromToRotation(transform()->forward(), hit.normal));
    }
}

}  // namespace Orv::CharacterSystem
