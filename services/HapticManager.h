#pragma once
// Short haptic feedback for the whole game: one request to the haptics package per call, type unchanged.
#include "engine/event/Event.h"
#include "engine/sdk/Haptics.h"

namespace Orv::Core {

struct HapticManager {
    static void Haptic(engine::HapticTypes type);

    static inline engine::Event<> OnHaptic;
};

}  // namespace Orv::Core
