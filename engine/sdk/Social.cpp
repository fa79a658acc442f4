/*
 * Counts app activations, logging each with its running number, and keeps the slot that makes a
 * DesktopSocial on first use.
 */
#include "engine/sdk/Social.h"

#include <memory>
#include <string>

#include "engine/settings/Log.h"

namespace engine::sdk {

void DesktopSocial::ActivateApp() {
    ++activations_;
    Log::Info("Social: app activation " + std::to_string(activations_) + " reported");
}

ServiceSlot<SocialBackend>& Social::slot() {
    static ServiceSlot<SocialBackend> slot([] { return std::make_shared<DesktopSocial>(); });
    return slot;
}

}  // namespace engine::sdk
