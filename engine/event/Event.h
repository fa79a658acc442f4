#pragma once
// An event with listeners. Listeners are removed by identity: a bound member function compares equal when
// object and function match, a free function by its address, and a lambda through the token that adding
// it returned. Raising calls a snapshot of the listeners in the order they were added: listeners added
// during a raise wait for the next one. A listener bound to an engine object that has been destroyed is
// skipped, never called.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

struct ListenerToken {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A lambda or other callable; keep the token to remove it.
    template <class F>
        requires std::is_invocable_v<F&, Args...>
    ListenerToken AddListener(F&& callable) {
        Entry e;
        e.token = ++nextToken_;
        e.handler = Handler(std::forward<F>(callable));
        const uint64_t token = e.token;
        Add(std::move(e));
        return {token};
    }

    template <class T>
    ListenerToken AddListener(T* object, void (T::*method)(Args...)) {
        Entry e;
        e.token = ++nextToken_;
        e.object = object;
        StoreMethod(e, method);
        if constexpr (std::is_base_of_v<Object, T>) e.life = static_cast<const Object*>(object)->life();
        e.handler = [object, method](Args... args) { (object->*method)(args...); };
        const uint64_t token = e.token;
        Add(std::move(e));
        return {token};
    }

    ListenerToken AddListener(void (*function)(Args...)) {
        Entry e;
        e.token = ++nextToken_;
        e.function = function;
        e.handler = function;
        const uint64_t token = e.token;
        Add(std::move(e));
        return {token};
    }

    void RemoveListener(ListenerToken token) {
        RemoveLast([&](const Entry& e) { return token.valid() && e.token == token.id; });
    }

    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        Entry probe;
        StoreMethod(probe, method);
        RemoveLast([&](const Entry& e) {
            return e.object == object && e.methodSize == probe.methodSize &&
                   std::memcmp(e.method, probe.method, probe.methodSize) == 0;
        });
    }

    void RemoveListener(void (*function)(Args...)) {
        RemoveLast([&](const Entry& e) { return e.function && e.function == function; });
    }

    void RemoveAllListeners() { listeners_ = std::make_shared<const List>(); }

    void Raise(Args... args) const {
        // Hold the current list: adds and removes during the raise build a new one.
        std::shared_ptr<const List> snapshot = listeners_;
        for (const Entry& e : *snapshot) {
            if (e.life && !e.life->object) continue;
            e.handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t listenerCount() const { return listeners_->size(); }

private:
    struct Entry {
        uint64_t token = 0;
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        void (*function)(Args...) = nullptr;
        std::shared_ptr<detail::Life> life;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class M>
    static void StoreMethod(Entry& e, M method) {
        static_assert(sizeof(M) <= sizeof(e.method), "member function pointer too large");
        std::memcpy(e.method, &method, sizeof(M));
        e.methodSize = sizeof(M);
    }

    void Add(Entry e) {
        auto next = std::make_shared<List>(*listeners_);
        next->push_back(std::move(e));
        listeners_ = std::move(next);
    }

    template <class Pred>
    void RemoveLast(Pred matches) {
        const List& cur = *listeners_;
        for (size_t i = cur.size(); i-- > 0;) {
            if (matches(cur[i])) {
                auto next = std::make_shared<List>(cur);
                next->erase(next->begin() + static_cast<long>(i));
                listeners_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> listeners_ = std::make_shared<const List>();
    uint64_t nextToken_ = 0;
};

}  // namespace engine
