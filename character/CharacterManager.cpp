/*
 * Builds characters from the template and keeps track of all characters, the AI ones and the
 * current player. CreateCharacter doesn't touch the lists itself; AddCharacter and RemoveCharacter
 * change them and announce it, and both ignore a null or a repeated call.
 */
#include "character/CharacterManager.h"

#include <algorithm>

#include "character/Character.h"
#include "engine/object/Template.h"
#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace Orv::CharacterSystem {

namespace {
bool Erase(std::vector<Character*>& list, Character* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

Character* CharacterManager::CreateCharacter(std::shared_ptr<CharacterData> data, engine::Vector3 position,
                                             engine::Quaternion rotation) {
    if (!CharacterPrefab) {
        engine::Log::Error("[CharacterManager] no character template is set");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*CharacterPrefab, position, rotation);
    Character* character = go ? go->GetComponent<Character>() : nullptr;
    if (!character) {
        engine::Log::Error("[CharacterManager] the template " + CharacterPrefab->name + " has no Character");
        return nullptr;
    }
    character->InitilizeCharacter(std::move(data));
    return character;
}

void CharacterManager::AddCharacter(Character* c) {
    if (!c || std::find(Characters.begin(), Characters.end(), c) != Characters.end()) return;
    // A second player character takes over this pointer, while both stay in Characters.
    if (c->ControlType() == CharacterControlType::Player) player_ = c;
    Characters.push_back(c);
    if (c->ControlType() == CharacterControlType::AI) AICharacters.push_back(c);
    // Raised last, so listeners find the lists already up to date.
    OnCharacterAdded.Raise(c);
}

void CharacterManager::RemoveCharacter(Character* c) {
    if (!c || std::find(Characters.begin(), Characters.end(), c) == Characters.end()) return;
    if (c->ControlType() == CharacterControlType::Player) player_ = nullptr;
    Erase(Characters, c);
    if (c->ControlType() == CharacterControlType::AI) Erase(AICharacters, c);
    OnCharacterRemoved.Raise(c);
}

Character* CharacterManager::GetRandomAI() const {
    if (AICharacters.empty()) return nullptr;
    // The index is used unchecked, so Range has to leave out its upper bound: 3 entries allow 0, 1
    // or 2.
    const int index = world().random().Range(0, static_cast<int>(AICharacters.size()));
    return AICharacters[static_cast<size_t>(index)];
}

// Compares pointers and reads nothing from c, unlike RemoveCharacter, which asks for its control
// type. A character that isn't listed changes nothing.
void CharacterManager::Forget(Character* c) {
    Erase(Characters, c);
    Erase(AICharacters, c);
    if (player_ == c) player_ = nullptr;
}

}  // namespace Orv::CharacterSystem
