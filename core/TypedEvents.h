/*
 * Names the argument lists that event owners and listeners share. These are aliases, not new
 * types: TouchEvent and PlacementEvent are the same type to the compiler, so mixing them up gives
 * no error.
 */
#pragma once
// Named event types of the framework.
#include <string>

#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Scene.h"
#include "save/ExchangeType.h"
#include "services/Swipe.h"

namespace Orv::Utilities {
// Declared only, which is enough for an event that passes it by reference.
class PlayerData;
}

namespace Orv::Core {

using PlayerDataEvent = engine::Event<const Orv::Utilities::PlayerData&>;
using CurrencyEvent = engine::Event<ExchangeType, double>;
using StringEvet = engine::Event<std::string>;
using AnalyticEvent = engine::Event<std::string, std::string, std::string>;
using SceneEvent = engine::Event<engine::Scene, bool>;
using TouchEvent = engine::Event<int>;
using SwipeEvent = engine::Event<Swipe, engine::Vector2>;
using PlacementEvent = engine::Event<int>;

}  // namespace Orv::Core
