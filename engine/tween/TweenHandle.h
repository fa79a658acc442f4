#pragma once
// Handles to a tween or sequence, with fluent setters. Setters take effect before the tween's first update
// (set them in the call that creates it). A handle to a finished or killed tween is inert. Handles do not
// keep the tween alive and must not outlive their World.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/TweenClock.h"
#include "engine/tween/detail/CustomTrack.h"

namespace engine {

class Object;
class TweenManager;

struct TweenKey {
    TweenManager* manager = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Non-template entry points of the handles; defined with the manager.
namespace tween_detail {
void SetEase(const TweenKey& k, Ease ease);
void SetId(const TweenKey& k, std::string_view id);
void SetDelay(const TweenKey& k, float seconds);
void SetLoops(const TweenKey& k, int count, LoopType type);
void SetOnUpdate(const TweenKey& k, std::function<void()> f);
void SetOnComplete(const TweenKey& k, std::function<void()> f);
void SetRelative(const TweenKey& k, bool relative);
void SetTarget(const TweenKey& k, const Object* target);
void SetFrom(const TweenKey& k, const AnyValue& value);
bool IsActive(const TweenKey& k);
void Kill(const TweenKey& k);
void Complete(const TweenKey& k);
void Append(const TweenKey& sequence, const TweenKey& step);
void AppendCallback(const TweenKey& sequence, std::function<void()> f);
void AppendInterval(const TweenKey& sequence, float seconds);
}  // namespace tween_detail

template <class Self>
class TweenHandleBase {
  public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenKey key) : key_(key) {}

    Self& SetEase(Ease ease) { return Do(tween_detail::SetEase, ease); }
    // Kill(id), Complete(id) and IsTweening(id) find the tween by this id.
    Self& SetId(std::string_view id) { return Do(tween_detail::SetId, id); }
    // Seconds of game time before the tween starts and takes its start values.
    Self& SetDelay(float seconds) { return Do(tween_detail::SetDelay, seconds); }
    // count -1 loops without end.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (key_.manager) tween_detail::SetLoops(key_, count, type);
        return self();
    }
    Self& OnUpdate(std::function<void()> f) { return Do(tween_detail::SetOnUpdate, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return Do(tween_detail::SetOnComplete, std::move(f)); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { return Do(tween_detail::SetRelative, relative); }
    // Binds the tween to an object: it is killed silently when the object is destroyed.
    Self& SetTarget(const Object* target) { return Do(tween_detail::SetTarget, target); }

    bool IsActive() const { return key_.manager && tween_detail::IsActive(key_); }
    void Kill() const {
        if (key_.manager) tween_detail::Kill(key_);
    }
    void Complete() const {
        if (key_.manager) tween_detail::Complete(key_);
    }
    const TweenKey& key() const { return key_; }

  protected:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F, class A>
    Self& Do(F f, A&& arg) {
        if (key_.manager) f(key_, std::forward<A>(arg));
        return self();
    }
    TweenKey key_;
};

// A tween of a value of type V.
template <class V>
class Tweener : public TweenHandleBase<Tweener<V>> {
  public:
    using TweenHandleBase<Tweener<V>>::TweenHandleBase;
    // Sets the value to `from` at once and plays back to where it was (call SetRelative first for an offset).
    Tweener& From(V from) {
        if (this->key_.manager) tween_detail::SetFrom(this->key_, tween_detail::AnyValue{from});
        return *this;
    }
};

// Runs appended tweens and callbacks one after another; each tween takes its start values when its turn
// comes.
class Sequence : public TweenHandleBase<Sequence> {
  public:
    using TweenHandleBase<Sequence>::TweenHandleBase;
    template <class S>
    Sequence& Append(const TweenHandleBase<S>& step) {
        if (key_.manager) tween_detail::Append(key_, step.key());
        return *this;
    }
    Sequence& AppendCallback(std::function<void()> f) {
        return Do(tween_detail::AppendCallback, std::move(f));
    }
    Sequence& AppendInterval(float seconds) { return Do(tween_detail::AppendInterval, seconds); }
};

}  // namespace engine
