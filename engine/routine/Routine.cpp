/*
 * Ties each coroutine to a shared state and turns every co_await into a wait recorded there. The
 * awaiters' await_suspend functions reach that state through the promise and note the kind of wait
 * with its data; they resume nothing themselves.
 */
#include "engine/routine/Routine.h"

#include "engine/object/Component.h"
#include "engine/object/World.h"

namespace engine {

namespace detail {

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Routine RoutinePromise::get_return_object() {
    auto s = std::allocate_shared<RoutineState>(ReusedAllocator<RoutineState>{});
    s->handle = RoutineHandle::from_promise(*this);
    // Not an owning pointer: the state owns the coroutine frame that holds this promise, so shared
    // ownership here would keep both alive for good.
    state = s.get();
    return Routine(std::move(s));
}

void RoutinePromise::unhandled_exception() noexcept {
    Component* host = state ? state->host.get() : nullptr;
    World::ReportException(host, "a routine", std::current_exception());
}

}  // namespace detail

namespace {
detail::RoutineState& StateOf(RoutineHandle h) {
    return *h.promise().state;
}
}  // namespace

void WaitSeconds::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::Seconds;
    s.resumeAt = World::Current().time().timeAsDouble() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::NextFrame;
    // The frame it was suspended in, not the one to resume in.
    s.frame = World::Current().time().frameCount();
}

void EndOfFrame::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::EndOfFrame;
    s.frame = World::Current().time().frameCount();
}

void NextFixedStep::await_suspend(RoutineHandle h) const {
    StateOf(h).wait = WaitKind::FixedStep;
}

void WaitUntil::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::Until;
    s.until = predicate;
}

void WaitOperation::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    s.wait = WaitKind::Operation;
    s.op = op.state();
}

bool WaitRoutine::await_suspend(RoutineHandle h) const {
    auto& s = StateOf(h);
    Component* host = s.host.get();
    if (host && child.valid() && !child.done()) host->StartRoutine(child);
    // Tested again because the child may have finished inside StartRoutine. Returning false
    // resumes the parent at once, so no wait is recorded before this point.
    if (!child.valid() || child.done()) return false;  // finished at once: carry on without waiting
    s.wait = WaitKind::Child;
    s.child = child.state();
    return true;
}

}  // namespace engine
