#pragma once
// How a pickup asks for a money flight: a world position and the action to run when the image arrives.
// The action is passed by reference, so each listener copies it only if it keeps it.
#include <functional>

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"

namespace Orv::CollectableSystem::FloatingCollectableSystem {

using FloatingCollectableEvent = engine::Event<engine::Vector3, const std::function<void()>&>;

struct FloatingCollectableEventManager {
    static inline FloatingCollectableEvent OnFloatingCollectableCollected;
    // Raised as each image reaches its target, before the request's action runs.
    static inline engine::Event<> OnFloatingCollectableArrived;
};

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
