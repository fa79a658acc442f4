#include "services/HapticManager.h"

namespace Orv::Core {

void HapticManager::Haptic(engine::HapticTypes type) {
    // No plain-vibration fallback, no controller rumble, no host, any controller.
    engine::Haptics::Play({type, false, false, nullptr, -1});
    OnHaptic.Raise();
}

}  // namespace Orv::Core
