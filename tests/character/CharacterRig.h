#pragma once
// Pieces shared by the character suites: solid boxes and a character made from the game's template.
#include <memory>

#include "character/Character.h"
#include "character/CharacterData.h"
#include "character/KinematicCharacterController.h"
#include "content/CharacterLayers.h"
#include "content/CharacterTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/physics/Collider.h"

namespace character_test {

using namespace Orv::CharacterSystem;
using engine::Quaternion;
using engine::Vector3;

inline engine::BoxCollider* AddBox(const char* name, Vector3 center, Vector3 size,
                                   Quaternion rotation = Quaternion::identity(),
                                   int layer = content::kGroundLayer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->transform()->SetRotation(rotation);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

// A floor whose top is y = 0 over x, z in [-half, half].
inline engine::BoxCollider* AddFloor(float half = 20.0f, float z = 0.0f) {
    return AddBox("Floor", {0.0f, -0.5f, z}, {half * 2.0f, 1.0f, half * 2.0f});
}

inline std::shared_ptr<CharacterData> Data(CharacterControlType type = CharacterControlType::AI) {
    auto data = std::make_shared<CharacterData>();
    data->CharacterControlType = type;
    return data;
}

// A character from the game's template that is in play at once (no managers, no brain).
struct Walker {
    Character* character = nullptr;
    KinematicCharacterController* controller = nullptr;

    explicit Walker(Vector3 at, std::shared_ptr<CharacterData> data = Data()) {
        content::NameCharacterLayers();
        engine::GameObject* go =
            engine::Instantiate(content::CharacterTemplate(), at, Quaternion::identity());
        character = go->GetComponent<Character>();
        character->SetCharacterData(std::move(data));
        character->SetIsControlable(true);
        controller = go->GetComponent<KinematicCharacterController>();
    }
    Vector3 position() const { return character->transform()->position(); }
    KinematicCharacterController::ControllerState state() const { return controller->State(); }
};

}  // namespace character_test
