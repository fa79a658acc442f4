/*
 * Runs a component's timed routines by handing their state to the World under that component as
 * host; a delayed call is wrapped as a routine and takes the same path.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeName.h"
#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

namespace {
Routine InvokeAfter(std::function<void()> action, float delay) {
    co_await WaitSeconds{delay};
    if (action) action();
}
}  // namespace

Routine Component::StartRoutine(Routine routine) {
    if (!routine.valid() || routine.done()) return routine;
    if (!active_) {
        Log::Warning("Routine not started: " + ShortTypeName(typeid(*this)) + " on '" + gameObject_->name() +
                     "' is inactive");
        return routine;
    }
    world().routines().Start(this, routine.state());
    return routine;
}

void Component::StopRoutine(const Routine& routine) {
    if (routine.valid()) world().routines().Stop(*routine.state());
}

void Component::StopAllRoutines() {
    world().routines().StopAllFor(this);
}

void Component::Invoke(std::function<void()> action, float delay) {
    Routine r = InvokeAfter(std::move(action), delay);
    // Marked before the start, because StartRoutine runs it at once up to its wait. On an inactive
    // component the start is refused with a warning and `action` never runs.
    r.state()->isInvoke = true;
    StartRoutine(r);
}

void Component::CancelInvoke() {
    world().routines().StopAllFor(this, true);
}

}  // namespace engine
