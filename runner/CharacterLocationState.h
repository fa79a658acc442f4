/*
 * Defines four location states with fixed 32-bit values and an event type that carries one.
 */
#pragma once
#include <cstdint>

#include "engine/event/Event.h"

namespace Orv::SplineMovementSystem {

enum class CharacterLocationState : int32_t { None = 0, OnAir = 1, OnGround = 2, OnPlatform = 3 };

using LocationEvent = engine::Event<CharacterLocationState>;

}  // namespace Orv::SplineMovementSystem
