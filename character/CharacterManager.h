#pragma once
// The registry of living characters, and the factory that makes one from the character template.
#include <vector>

#include "character/CharacterData.h"
#include "character/CharacterEvents.h"
#include "core/Singleton.h"
#include "core/TypedEvents.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
struct Template;
}

namespace Orv::CharacterSystem {

class Character;

class CharacterManager : public Utilities::Singleton<CharacterManager> {
  public:
    const engine::Template* CharacterPrefab = nullptr;

    engine::Event<> OnCharactersLoaded;
    CharacterEvent OnCharacterAdded;
    CharacterEvent OnCharacterRemoved;
    Core::PlacementEvent OnPlacementChange;

    std::vector<Character*> Characters;
    std::vector<Character*> AICharacters;

    Character* Player() const { return player_; }

    // Makes a character from CharacterPrefab and initialises it with `data`; null without a template.
    Character* CreateCharacter(std::shared_ptr<CharacterData> data, engine::Vector3 position,
                               engine::Quaternion rotation);
    void AddCharacter(Character* c);
    void RemoveCharacter(Character* c);
    // A uniformly chosen AI character, null when there is none.
    Character* GetRandomAI() const;

    // Drops a character that is being destroyed from the lists, without an event.
    void Forget(Character* c);

  private:
    Character* player_ = nullptr;
};

}  // namespace Orv::CharacterSystem
