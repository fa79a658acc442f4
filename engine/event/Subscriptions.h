#pragma once
// The listeners a component adds while it is active: it adds them on activation and calls Clear on
// deactivation, which removes exactly those. Two kinds of event:
// - an event that outlives the subscriptions, such as a static hub's (`Listen(event, ...)`);
// - an event member of an engine object, such as a manager's (`Listen(owner, &Owner::event, ...)`): with
//   no owner nothing is added, and the removal is skipped when the owner has been destroyed meanwhile.
// A listener may be a callable or a member function of a subscriber; the latter is never called once its
// object is gone, even from a raise already under way.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"

namespace engine {

class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, class F>
    requires std::is_invocable_v<F&, Args...>
    void Listen(Event<Args...>& event, F&& handler) {
        Keep(event, event.AddListener(std::function<void(Args...)>(std::forward<F>(handler))));
    }
    template <class... Args, class S, class T>
    requires std::is_base_of_v<T, S>
    void Listen(Event<Args...>& event, S* subscriber, void (T::*method)(Args...)) {
        Keep(event, event.AddListener(static_cast<T*>(subscriber), method));
    }

    template <class Owner, class... Args, class F>
    requires std::is_invocable_v<F&, Args...>
    void Listen(Owner* owner, Event<Args...> Owner::*member, F&& handler) {
        if (!owner) return;
        Event<Args...>& event = owner->*member;
        Keep(owner, member, event.AddListener(std::function<void(Args...)>(std::forward<F>(handler))));
    }
    template <class Owner, class... Args, class S, class T>
    requires std::is_base_of_v<T, S>
    void Listen(Owner* owner, Event<Args...> Owner::*member, S* subscriber, void (T::*method)(Args...)) {
        if (!owner) return;
        Keep(owner, member, (owner->*member).AddListener(static_cast<T*>(subscriber), method));
    }

    // Removes every listener added since the last Clear, newest first.
    void Clear() {
        while (!removers_.empty()) {
            const Remover r = std::move(removers_.back());
            removers_.pop_back();
            if (!r.ownerLife || r.ownerLife->object) r.remove(r.event, r.token);
        }
    }
    bool empty() const { return removers_.empty(); }
    // Room for `count` listeners, made now rather than when they are first added.
    void Reserve(size_t count) { removers_.reserve(count); }

  private:
    // Plain data, so that keeping one allocates nothing once the list has grown.
    struct Remover {
        void (*remove)(void* event, ListenerToken token);
        void* event;
        ListenerToken token;
        std::shared_ptr<detail::Life> ownerLife;  // the event's owner, for events that are members of one
    };

    template <class... Args>
    static void RemoveFrom(void* event, ListenerToken token) {
        static_cast<Event<Args...>*>(event)->RemoveListener(token);
    }
    template <class... Args>
    void Keep(Event<Args...>& event, ListenerToken token) {
        removers_.push_back({&RemoveFrom<Args...>, &event, token, nullptr});
    }
    template <class Owner, class... Args>
    void Keep(Owner* owner, Event<Args...> Owner::*member, ListenerToken token) {
        removers_.push_back(
            {&RemoveFrom<Args...>, &(owner->*member), token, static_cast<const Object*>(owner)->life()});
    }

    std::vector<Remover> removers_;
};

}  // namespace engine
