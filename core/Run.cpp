/*
 * Both overloads make a shared handle and start one coroutine on the host. Caller and coroutine
 * hold the same Run, so an abort set during the wait is seen when it ends.
 */
#include "core/Run.h"

#include "core/RoutineHost.h"
#include "engine/memory/ReusedMemory.h"
#include "engine/object/World.h"
#include "engine/routine/Routine.h"

namespace {

engine::Routine AfterRoutine(std::shared_ptr<Run> run, float delay, bool owned,
                             engine::Ref<engine::Object> owner, std::function<void()> action) {
    run->isDone = false;
    co_await engine::WaitSeconds{delay};
    // An empty owner alone could mean "none named" or "destroyed"; the owned flag tells them
    // apart. Passing null as owner therefore skips the action.
    if (!run->abort && action && (!owned || owner)) {
        engine::World::Guard(RoutineHost::Instance(), "Run.After", action);
    }
    // Also set after a skipped action: it means the wait is over, not that the action ran.
    run->isDone = true;
}

std::shared_ptr<Run> Start(float delay, bool owned, engine::Object* owner, std::function<void()> action) {
    auto run = std::allocate_shared<Run>(engine::ReusedAllocator<Run>{});
    RoutineHost::Instance()->StartRoutine(AfterRoutine(run, delay, owned, owner, std::move(action)));
    return run;
}

}  // namespace

std::shared_ptr<Run> Run::After(float delay, std::function<void()> action) {
    return Start(delay, false, nullptr, std::move(action));
}

std::shared_ptr<Run> Run::After(float delay, engine::Object* owner, std::function<void()> action) {
    return Start(delay, true, owner, std::move(action));
}
