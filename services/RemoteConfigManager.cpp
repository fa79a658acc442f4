/*
 * While active, passes the analytics service's remote configuration signal on as OnRemoteUpdated.
 */
#include "services/RemoteConfigManager.h"

#include "core/FrameworkEventManager.h"
#include "engine/object/World.h"
#include "engine/sdk/SdkPump.h"
#include "engine/settings/Log.h"

void RemoteConfigManager::OnActivate() {
    world().GetSystem<engine::sdk::SdkPump>();
    subscribed_ = engine::sdk::Analytics::slot().Get();
    subs_.Listen(subscribed_->RemoteConfigLoaded(), this, &RemoteConfigManager::ReciveRemoteConfigData);
    engine::Log::Info("Sub to Remote config");
}

void RemoteConfigManager::OnDeactivate() {
    // The listener goes first, while the service holding the event is surely alive; resetting
    // first could destroy that service under it.
    subs_.Clear();
    subscribed_.reset();
}

void RemoteConfigManager::ReciveRemoteConfigData() {
    engine::Log::Info("remote config load");
    Orv::Core::EventManager::OnRemoteUpdated.Raise();
}
