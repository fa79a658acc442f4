#pragma once
// Records which events fired, in order, with the game time of each.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/time/Time.h"

namespace testing_support {

class EventRecorder {
  public:
    struct Entry {
        std::string name;
        float time;
    };

    // Adds a listener that records `name`; the listener is removed again when the recorder goes away.
    template <class... Args>
    void Watch(engine::Event<Args...>& event, std::string name) {
        auto token = event.AddListener([this, name](Args...) { Record(name); });
        removers_.push_back([&event, token] { event.RemoveListener(token); });
    }
    void Record(const std::string& name) { entries_.push_back({name, engine::Time::time()}); }

    ~EventRecorder() {
        for (auto& remove : removers_) remove();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries_) out.push_back(e.name);
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : entries_) n += e.name == name;
        return n;
    }
    // Time of the first entry with that name, or -1.
    float timeOf(const std::string& name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return e.time;
        return -1.0f;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace testing_support
