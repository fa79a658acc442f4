/*
 * Counts haptic requests by type and holds the single process-wide backend that Haptics::Play
 * forwards to.
 */
#include "engine/sdk/Haptics.h"

namespace engine {

void DesktopHaptics::Play(const HapticRequest& request) {
    const int index = static_cast<int>(request.type);
    // A value outside the enum skips its own count but still raises the total below.
    if (index >= 0 && index < kHapticTypeCount) ++counts_[static_cast<size_t>(index)];
    ++total_;
}

int DesktopHaptics::count(HapticTypes type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kHapticTypeCount ? counts_[static_cast<size_t>(index)] : 0;
}

namespace {
std::shared_ptr<HapticsBackend>& Installed() {
    static std::shared_ptr<HapticsBackend> backend = std::make_shared<DesktopHaptics>();
    return backend;
}
}  // namespace

std::shared_ptr<HapticsBackend> Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    auto previous = Installed();
    // Null becomes a fresh DesktopHaptics with zeroed counts, so backend() can dereference without
    // a check.
    Installed() = backend ? std::move(backend) : std::make_shared<DesktopHaptics>();
    return previous;
}

HapticsBackend& Haptics::backend() {
    return *Installed();
}

}  // namespace engine
