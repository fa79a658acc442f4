#pragma once
// Timed routines: C++20 coroutines hosted by a component and resumed by the World once per frame.
//
//   Routine Load() { co_await WaitSeconds(2); co_await op; co_await OtherRoutine(); }
//   StartRoutine(Load());
//
// A routine runs at once up to its first wait. Waits are in game time, so a time scale of 0 holds them.
// A routine stops when its host is deactivated or destroyed; a stopped routine started again resumes
// where it stopped (a pending WaitSeconds keeps the time it had left).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/memory/ReusedMemory.h"
#include "engine/object/Object.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

class Component;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until, Operation, Child };

namespace detail {
struct RoutinePromise;
}  // namespace detail
using RoutineHandle = std::coroutine_handle<detail::RoutinePromise>;

namespace detail {

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;   // game time, for Seconds
    double remaining = 0.0;  // seconds left of a Seconds wait while stopped
    long long frame = 0;     // frame of suspension, for NextFrame
    std::function<bool()> until;
    std::shared_ptr<AsyncOperationState> op;
    std::shared_ptr<RoutineState> child;
    Ref<Component> host;
    bool started = false;
    bool done = false;
    bool scheduled = false;
    bool inList = false;
    bool isInvoke = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();
};
}  // namespace detail

class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    bool valid() const { return state_ != nullptr; }
    bool done() const { return state_ && state_->done; }
    // Scheduled on a host and not yet finished.
    bool running() const { return state_ && state_->scheduled && !state_->done; }
    bool operator==(const Routine& o) const { return state_ == o.state_; }

    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    friend struct detail::RoutinePromise;
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {
// A routine's frame lives in reused memory: delayed actions and payouts start routines during play.
struct RoutinePromise : UsesReusedMemory {
    RoutineState* state = nullptr;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
};
}  // namespace detail

// Awaitables. Each one parks the routine until the World's scheduler sees its condition met.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitOperation {
    AsyncOperation op;
    bool await_ready() const noexcept { return op.isDone(); }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};
inline WaitOperation operator co_await(AsyncOperation op) {
    return WaitOperation{std::move(op)};
}

// Runs another routine on the same host and waits until it ends.
struct WaitRoutine {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(Routine r) {
    return WaitRoutine{std::move(r)};
}

}  // namespace engine
