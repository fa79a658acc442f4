/*
 * Polls the analytics backend from the world's late phase.
 */
#include "engine/sdk/SdkPump.h"

#include "engine/sdk/Analytics.h"

namespace engine::sdk {

void SdkPump::LatePhase() {
    Analytics::Get().Poll();
}

}  // namespace engine::sdk
