#pragma once
// The named event types of the character framework.
#include <memory>

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"

namespace Orv::CharacterSystem {

struct CharacterData;
class Character;

using HitEvent = engine::Event<int>;
using InitilizeEvent = engine::Event<std::shared_ptr<CharacterData>>;
using CharacterEvent = engine::Event<Character*>;
using VectorEvent = engine::Event<engine::Vector3>;

}  // namespace Orv::CharacterSystem
