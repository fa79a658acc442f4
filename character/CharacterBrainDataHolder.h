#pragma once
// Which brain a character of each type gets. A brain class is a function that adds that brain to an
// object; types without one (the AI type Shooter) give no function.
#include "character/CharacterTypes.h"

namespace engine {
class GameObject;
}

namespace Orv::CharacterSystem {

class CharacterBrainBase;

using BrainClass = CharacterBrainBase* (*)(engine::GameObject& target);

struct CharacterBrainDataHolder {
    static BrainClass GetBehevior(CharacterAIType type);
    static BrainClass GetBehavior(CharacterPlayerType type);
};

}  // namespace Orv::CharacterSystem
