#pragma once
// An event with listeners. Listeners are removed by identity: a bound member function compares equal when
// object and function match, a free function by its address, and a lambda through the token that adding
// it returned. Raising calls the listeners present when the raise started, in the order they were added:
// one removed during the raise is still called by it, and one added during a raise waits for the next
// raise after the outermost one has ended. A listener bound to an engine object that has been destroyed is
// skipped, never called.
//
// Adding and removing allocate nothing once the list has grown to its size (member functions and free
// functions are called through a plain function pointer, not a std::function). During a raise a removal
// only stamps its entry and an addition waits aside; the list is tidied when the outermost raise ends. An
// event destroyed by one of its own listeners hands its list to the raise under way, which finishes it.
#include <algorithm>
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
    ~Event() {
        if (raise_) HandOverToRaise();
    }

    // A lambda or other callable; keep the token to remove it.
    template <class F>
    requires std::is_invocable_v<F&, Args...> ListenerToken AddListener(F&& callable) {
        Entry e;
        e.handler = Handler(std::forward<F>(callable));
        e.call = &CallHandler;
        return Add(std::move(e));
    }

    template <class T>
    ListenerToken AddListener(T* object, void (T::*method)(Args...)) {
        Entry e;
        e.object = object;
        StoreMethod(e, method);
        if constexpr (std::is_base_of_v<Object, T>) e.life = static_cast<const Object*>(object)->life();
        e.call = &CallMember<T>;
        return Add(std::move(e));
    }

    ListenerToken AddListener(void (*function)(Args...)) {
        Entry e;
        e.function = function;
        e.call = &CallFunction;
        return Add(std::move(e));
    }

    void RemoveListener(ListenerToken token) {
        RemoveLast([&](const Entry& e) { return token.valid() && e.token == token.id; });
    }

    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        Entry probe;
        StoreMethod(probe, method);
        const void* target = object;
        RemoveLast([&](const Entry& e) {
            return e.object == target && e.methodSize == probe.methodSize &&
                   std::memcmp(e.method, probe.method, probe.methodSize) == 0;
        });
    }

    void RemoveListener(void (*function)(Args...)) {
        RemoveLast([&](const Entry& e) { return e.function && e.function == function; });
    }

    void RemoveAllListeners() {
        waiting_.clear();
        if (!raise_) {
            entries_.clear();
            return;
        }
        for (Entry& e : entries_)
            if (!e.removedAt) e.removedAt = ++clock_;
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        RaiseFrame frame;
        frame.stamp = ++clock_;
        frame.outer = raise_;
        frame.list = &entries_;
        raise_ = &frame;
        struct End {
            const Event* event;
            RaiseFrame* frame;
            ~End() {
                if (frame->eventGone) return;
                event->raise_ = frame->outer;
                if (!event->raise_) event->Tidy();
            }
        } end{this, &frame};
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = (*frame.list)[i];
            if (e.removedAt && e.removedAt < frame.stamp) continue;  // removed before this raise began
            if (e.life && !e.life->object) continue;
            e.call(e, args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t listenerCount() const {
        size_t n = waiting_.size();
        for (const Entry& e : entries_) n += e.removedAt == 0;
        return n;
    }

  private:
    struct Entry {
        uint64_t token = 0;
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        void (*function)(Args...) = nullptr;
        std::shared_ptr<detail::Life> life;
        Handler handler;
        void (*call)(const Entry&, Args...) = nullptr;
        uint64_t removedAt = 0;  // the clock when it was removed during a raise; 0 while listed
    };
    using List = std::vector<Entry>;

    // One raise under way, innermost first through `outer`.
    struct RaiseFrame {
        uint64_t stamp = 0;
        RaiseFrame* outer = nullptr;
        const List* list = nullptr;
        bool eventGone = false;        // the event was destroyed during the raise
        std::unique_ptr<List> orphan;  // the outermost raise keeps the gone event's list until it ends
    };

    template <class M>
    static void StoreMethod(Entry& e, M method) {
        static_assert(sizeof(M) <= sizeof(e.method), "member function pointer too large");
        std::memcpy(e.method, &method, sizeof(M));
        e.methodSize = sizeof(M);
    }

    // The call reads what it needs from the entry before calling, so nothing the listener does to the
    // list can pull it from under the call.
    template <class T>
    static void CallMember(const Entry& e, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, e.method, sizeof(method));
        T* object = static_cast<T*>(const_cast<void*>(e.object));
        (object->*method)(args...);
    }
    static void CallFunction(const Entry& e, Args... args) { e.function(args...); }
    static void CallHandler(const Entry& e, Args... args) { e.handler(args...); }

    ListenerToken Add(Entry e) {
        e.token = ++nextToken_;
        const ListenerToken token{e.token};
        (raise_ ? waiting_ : entries_).push_back(std::move(e));
        return token;
    }

    template <class Pred>
    void RemoveLast(Pred matches) {
        for (size_t i = waiting_.size(); i-- > 0;) {
            if (matches(waiting_[i])) {
                waiting_.erase(waiting_.begin() + static_cast<long>(i));
                return;
            }
        }
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.removedAt || !matches(e)) continue;
            if (raise_)
                e.removedAt = ++clock_;
            else
                entries_.erase(entries_.begin() + static_cast<long>(i));
            return;
        }
    }

    // After the outermost raise: drop what was removed during it and list what was added.
    void Tidy() const {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removedAt != 0; }),
            entries_.end());
        for (Entry& e : waiting_) entries_.push_back(std::move(e));
        waiting_.clear();
    }

    void HandOverToRaise() {
        // Moving the vector moves its buffer, not the entries: the listener being called stays in place.
        auto list = std::make_unique<List>(std::move(entries_));
        RaiseFrame* outermost = raise_;
        for (RaiseFrame* f = raise_; f; f = f->outer) {
            f->list = list.get();
            f->eventGone = true;
            outermost = f;
        }
        outermost->orphan = std::move(list);
    }

    mutable List entries_;  // in the order added
    mutable List waiting_;  // added during a raise
    mutable RaiseFrame* raise_ = nullptr;
    mutable uint64_t clock_ = 0;
    uint64_t nextToken_ = 0;
};

}  // namespace engine
