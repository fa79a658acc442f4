#pragma once
// The device's local date and time (wall clock, no time zone attached), behind an injectable clock.
#include <chrono>
#include <memory>

#include "engine/sdk/ServiceSlot.h"

namespace engine::sdk {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Builds a local date and time from its parts (no range check; see Culture for parsing).
LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

// The operating system's local time.
class SystemClock final : public Clock {
  public:
    LocalDateTime Now() const override;
};

// A clock that only moves when told to.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(LocalDateTime now) : now_(now) {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

  private:
    LocalDateTime now_;
};

struct LocalClock {
    static ServiceSlot<Clock>& slot();
    static LocalDateTime Now() { return slot().Get()->Now(); }
};

}  // namespace engine::sdk
