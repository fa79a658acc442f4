#pragma once
// Listeners a component adds on activation and removes on deactivation. Each one remembers the event's
// owner by a weak handle, so removing from a manager that is already gone is skipped, not a crash.
#include <functional>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"

namespace Orv::UI {

class Subscriptions {
  public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // An event member of an engine object (a manager); nothing when the owner is missing.
    template <class Owner, class... Args, class F>
    void Listen(Owner* owner, engine::Event<Args...> Owner::*member, F&& handler) {
        if (!owner) return;
        engine::Event<Args...>& event = owner->*member;
        const engine::ListenerToken token =
            event.AddListener(std::function<void(Args...)>(std::forward<F>(handler)));
        engine::Ref<Owner> ref(owner);
        removers_.push_back([ref, member, token] {
            if (Owner* o = ref.get()) (o->*member).RemoveListener(token);
        });
    }
    // A static event, alive for the whole process.
    template <class... Args, class F>
    void Listen(engine::Event<Args...>& event, F&& handler) {
        const engine::ListenerToken token =
            event.AddListener(std::function<void(Args...)>(std::forward<F>(handler)));
        removers_.push_back([&event, token] { event.RemoveListener(token); });
    }
    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }
    bool empty() const { return removers_.empty(); }

  private:
    std::vector<std::function<void()>> removers_;
};

// True while the managers are loaded; components listen to manager events only then.
bool ManagersLoaded();

}  // namespace Orv::UI
