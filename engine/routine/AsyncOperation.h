#pragma once
// Something that completes on a later frame (a scene load or unload). Routines can co_await it.
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct AsyncOperationState {
    bool isDone = false;
    float progress = 0.0f;
    std::string error;  // empty when it succeeded
};
}  // namespace detail

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<detail::AsyncOperationState>()) {}

    bool isDone() const { return state_->isDone; }
    float progress() const { return state_->progress; }
    bool failed() const { return !state_->error.empty(); }
    const std::string& error() const { return state_->error; }

    void Complete(std::string error = {}) {
        state_->error = std::move(error);
        state_->progress = 1.0f;
        state_->isDone = true;
    }
    const std::shared_ptr<detail::AsyncOperationState>& state() const { return state_; }

private:
    std::shared_ptr<detail::AsyncOperationState> state_;
};

}  // namespace engine
