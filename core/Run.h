#pragma once
// Runs an action once after a delay in game time, on the RoutineHost.
//
// The host outlives the component that asked (it sits in whatever scene was active), so an action that
// touches its caller should name the caller as owner: the action is then skipped when the owner has been
// destroyed during the wait (a level reloaded within the delay).
#include <functional>
#include <memory>

#include "engine/object/Object.h"

class Run {
  public:
    // Game seconds; a time scale of 0 holds the wait.
    static std::shared_ptr<Run> After(float delay, std::function<void()> action);
    static std::shared_ptr<Run> After(float delay, engine::Object* owner, std::function<void()> action);

    bool isDone = false;
    // Set to skip the action if it has not run yet.
    bool abort = false;
};
