/*
 * Keeps the routines of a World in one list and resumes them as their waits end. Start runs a new
 * routine at once up to its first wait; after that, Tick walks the list, stops routines whose host
 * is gone or inactive, asks Ready about the rest and hands those that are due to Resume. Stopping
 * and finishing only change flags; Compact drops such entries once ticking_ is back to zero, so
 * routines may start and stop others during the walk.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/object/World.h"

namespace engine {

void RoutineScheduler::Start(Component* host, const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->done || state->scheduled) return;
    state->host = host;
    state->scheduled = true;
    if (!state->inList) {
        state->inList = true;
        list_.push_back(state);
    }
    if (!state->started) {
        state->started = true;
        Resume(*state);
        return;
    }
    // The wait is rebased on the present clock: stopped at 10 s with resumeAt 12, a routine keeps
    // remaining 2 and, started again at 50 s, is due at 52.
    if (state->wait == WaitKind::Seconds) {
        state->resumeAt = World::Current().time().timeAsDouble() + state->remaining;
    } else if (state->wait == WaitKind::NextFrame || state->wait == WaitKind::EndOfFrame) {
        state->frame = World::Current().time().frameCount();
    }
}

void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (!state.scheduled) return;
    state.scheduled = false;
    if (state.wait == WaitKind::Seconds) {
        state.remaining = std::max(0.0, state.resumeAt - World::Current().time().timeAsDouble());
    }
    // A routine waiting on a child stops the child with it.
    if (state.wait == WaitKind::Child && state.child) Stop(*state.child);
    needsCompact_ = true;
}

void RoutineScheduler::StopAllFor(const Component* host, bool invokesOnly) {
    for (auto& s : list_) {
        if (s->scheduled && s->host.get() == host && (!invokesOnly || s->isInvoke)) Stop(*s);
    }
    // During a Tick or Resume, erasing entries would shift the indices in use or could destroy the
    // coroutine that made this call.
    if (!ticking_) Compact();
}

bool RoutineScheduler::Ready(const detail::RoutineState& s, Phase phase) const {
    const TimeState& t = World::Current().time();
    switch (s.wait) {
        case WaitKind::Seconds:
            // A small tolerance keeps 30 frames of 1/60 s from missing a 0.5 s wait by rounding.
            return phase == Phase::Frame && t.timeAsDouble() + 1e-6 >= s.resumeAt;
        case WaitKind::NextFrame:
            // Strictly greater, so a wait begun in this frame cannot end in the same frame.
            return phase == Phase::Frame && t.frameCount() > s.frame;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::FixedStep:
            return phase == Phase::FixedStep;
        case WaitKind::Until:
            return phase == Phase::Frame && (!s.until || s.until());
        case WaitKind::Operation:
            return phase == Phase::Frame && (!s.op || s.op->isDone);
        case WaitKind::Child:
            return phase == Phase::Frame && (!s.child || s.child->done);
        case WaitKind::None:
            return phase == Phase::Frame;
    }
    return false;
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
    // The old wait is cleared before resuming, because the routine may record its next one before
    // resume() returns.
    s.wait = WaitKind::None;
    s.until = nullptr;
    s.op.reset();
    s.child.reset();
    ++ticking_;
    s.handle.resume();
    --ticking_;
    if (s.handle.done()) {
        s.done = true;
        s.scheduled = false;
        needsCompact_ = true;
    }
}

void RoutineScheduler::Tick(Phase phase) {
    ++ticking_;
    // The count is fixed up front: a routine added during the walk has already run to its first
    // wait and is first checked in the next Tick.
    const size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        // Hold a reference: the routine may drop its last outside handle while it runs.
        std::shared_ptr<detail::RoutineState> s = list_[i];
        if (!s->scheduled || s->done) continue;
        Component* host = s->host.get();
        if (!host || !host->isActiveAndEnabled()) {
            Stop(*s);
            continue;
        }
        if (Ready(*s, phase)) Resume(*s);
    }
    --ticking_;
    if (!ticking_) Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // remove_if keeps the start order of the rest. Clearing inList lets a later Start add a
    // stopped routine again, at the end.
    auto keep = std::remove_if(list_.begin(), list_.end(), [](const auto& s) {
        if (s->scheduled && !s->done) return false;
        s->inList = false;
        return true;
    });
    list_.erase(keep, list_.end());
}

void RoutineScheduler::Clear() {
    for (auto& s : list_) {
        s->scheduled = false;
        s->inList = false;
    }
    // Destroying coroutine frames can release further routines; move the list out first.
    auto old = std::move(list_);
    list_.clear();
    old.clear();
}

size_t RoutineScheduler::scheduledCount() const {
    return static_cast<size_t>(
        std::count_if(list_.begin(), list_.end(), [](const auto& s) { return s->scheduled && !s->done; }));
}

}  // namespace engine
