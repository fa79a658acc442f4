#pragma once
// Handles to a tween or sequence, with fluent setters. Setters take effect before the tween's first update
// (set them in the call that creates it). A handle to a finished or killed tween is inert. Handles do not
// keep the tween alive and must not outlive their World.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
class TweenHandleBase {
  public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenKey key) : key_(key) {}

    Self& SetEase(Ease ease) { return Do(&TweenManager::SetEase, ease); }
    // Kill(id), Complete(id) and IsTweening(id) find the tween by this id.
    Self& SetId(std::string_view id) { return Do(&TweenManager::SetId, id); }
    // Seconds of game time before the tween starts and takes its start values.
    Self& SetDelay(float seconds) { return Do(&TweenManager::SetDelay, seconds); }
    // count -1 loops without end.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Do(&TweenManager::SetLoops, count, type);
    }
    Self& OnUpdate(std::function<void()> f) { return Do(&TweenManager::SetOnUpdate, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return Do(&TweenManager::SetOnComplete, std::move(f)); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { return Do(&TweenManager::SetRelative, relative); }
    // Binds the tween to an object: it is killed silently when the object is destroyed.
    Self& SetTarget(const Object* target) { return Do(&TweenManager::SetTarget, target); }

    bool IsActive() const { return key_.manager && key_.manager->IsActive(key_); }
    void Kill() const {
        if (key_.manager) key_.manager->Kill(key_);
    }
    void Complete() const {
        if (key_.manager) key_.manager->Complete(key_);
    }
    const TweenKey& key() const { return key_; }

  protected:
    // Calls the manager's operation on this tween; a handle without a manager does nothing.
    template <class... Params, class... Args>
    Self& Do(void (TweenManager::*operation)(const TweenKey&, Params...), Args&&... args) {
        if (key_.manager) (key_.manager->*operation)(key_, std::forward<Args>(args)...);
        return static_cast<Self&>(*this);
    }
    TweenKey key_;
};

// A tween of a value of type V.
template <class V>
class Tweener : public TweenHandleBase<Tweener<V>> {
  public:
    using TweenHandleBase<Tweener<V>>::TweenHandleBase;
    // Sets the value to `from` at once and plays back to where it was (call SetRelative first for an offset).
    Tweener& From(V from) { return this->Do(&TweenManager::SetFrom, tween_detail::AnyValue{from}); }
};

// Runs appended tweens and callbacks one after another; each tween takes its start values when its turn
// comes.
class Sequence : public TweenHandleBase<Sequence> {
  public:
    using TweenHandleBase<Sequence>::TweenHandleBase;
    template <class S>
    Sequence& Append(const TweenHandleBase<S>& step) {
        return Do(&TweenManager::Append, step.key());
    }
    Sequence& AppendCallback(std::function<void()> f) {
        return Do(&TweenManager::AppendCallback, std::move(f));
    }
    Sequence& AppendInterval(float seconds) { return Do(&TweenManager::AppendInterval, seconds); }
};

}  // namespace engine
