/*
 * Maps brain types to functions that add the matching brain to an object; Character's SetupRoutine
 * looks one up, calls it on its own object and initializes the result.
 */
#include "character/CharacterBrainDataHolder.h"

#include <map>

#include "character/AIPetrolBrain.h"
#include "character/PlayerPlatformerBrain.h"
#include "engine/object/GameObject.h"

namespace Orv::CharacterSystem {

namespace {

// Each instance has the same signature, so different brains fit in a table of BrainClass values.
template <class Brain>
CharacterBrainBase* Add(engine::GameObject& target) {
    return target.AddComponent<Brain>();
}

// Built on first use.
const std::map<CharacterAIType, BrainClass>& AIBrains() {
    static const std::map<CharacterAIType, BrainClass> table{{CharacterAIType::Petrol, &Add<AIPetrolBrain>}};
    return table;
}

const std::map<CharacterPlayerType, BrainClass>& PlayerBrains() {
    static const std::map<CharacterPlayerType, BrainClass> table{
        {CharacterPlayerType::Platformer, &Add<PlayerPlatformerBrain>}};
    return table;
}

}  // namespace

BrainClass CharacterBrainDataHolder::GetBehevior(CharacterAIType type) {
    auto it = AIBrains().find(type);
    // A type without an entry gives nullptr, which SetupRoutine logs as an error before it stops.
    return it == AIBrains().end() ? nullptr : it->second;
}

BrainClass CharacterBrainDataHolder::GetBehavior(CharacterPlayerType type) {
    auto it = PlayerBrains().find(type);
    return it == PlayerBrains().end() ? nullptr : it->second;
}

}  // namespace Orv::CharacterSystem
