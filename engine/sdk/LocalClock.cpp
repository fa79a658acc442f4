/*
 * Builds local timestamps from calendar parts and reads the system clock as local or UTC time in
 * milliseconds, behind a slot that makes a SystemClock on first use.
 */
#include "engine/sdk/LocalClock.h"

#include <ctime>

namespace engine::sdk {

LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    local_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                    std::chrono::day(static_cast<unsigned>(day))};
    // Time parts are added as durations, so hour 24 rolls over to midnight of the next day.
    return LocalDateTime(duration_cast<milliseconds>(date.time_since_epoch()) + hours(hour) +
                         minutes(minute) + seconds(second));
}

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    // Read the clock once: the calendar fields and the milliseconds must come from the same
    // instant.
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    if (ms.count() < 0) ms += milliseconds(1000);
    // tm counts years from 1900 and months from 0, hence the offsets.
    return MakeLocalDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec) +
           ms;
}

UtcDateTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

ServiceSlot<Clock>& LocalClock::slot() {
    static ServiceSlot<Clock> slot([] { return std::make_shared<SystemClock>(); });
    return slot;
}

}  // namespace engine::sdk
