#pragma once
// The device's local date and time (wall clock, no time zone attached) and the same moment in UTC, behind an
// injectable clock. Local time jumps when the time zone changes; UTC does not, so spans are counted in UTC.
#include <chrono>
#include <memory>

#include "engine/sdk/ServiceSlot.h"

namespace engine::sdk {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Builds a local date and time from its parts (no range check; see Culture for parsing).
LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
    virtual UtcDateTime UtcNow() const = 0;
};

// The operating system's local time.
class SystemClock final : public Clock {
  public:
    LocalDateTime Now() const override;
    UtcDateTime UtcNow() const override;
};

// A clock that only moves when told to; its time zone is UTC until SetUtcOffset moves it.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(LocalDateTime now) { Set(now); }
    LocalDateTime Now() const override { return LocalDateTime(utc_.time_since_epoch() + offset_); }
    UtcDateTime UtcNow() const override { return utc_; }
    void Set(LocalDateTime now) { utc_ = UtcDateTime(now.time_since_epoch() - offset_); }
    void Advance(std::chrono::milliseconds by) { utc_ += by; }
    // A new time zone: the local time moves by the change, the moment itself does not.
    void SetUtcOffset(std::chrono::milliseconds offset) { offset_ = offset; }

  private:
    UtcDateTime utc_;
    std::chrono::milliseconds offset_{0};
};

struct LocalClock {
    static ServiceSlot<Clock>& slot();
    static LocalDateTime Now() { return slot().Get()->Now(); }
    static UtcDateTime UtcNow() { return slot().Get()->UtcNow(); }
};

}  // namespace engine::sdk
