#include "services/RemoteConfigManager.h"

#include "core/FrameworkEventManager.h"
#include "engine/object/World.h"
#include "engine/sdk/SdkPump.h"
#include "engine/settings/Log.h"

void RemoteConfigManager::OnActivate() {
    world().GetSystem<engine::sdk::SdkPump>();
    subscribed_ = engine::sdk::Analytics::slot().Get();
    subscribed_->RemoteConfigLoaded().AddListener(this, &RemoteConfigManager::ReciveRemoteConfigData);
    engine::Log::Info("Sub to Remote config");
}

void RemoteConfigManager::OnDeactivate() {
    if (!subscribed_) return;
    subscribed_->RemoteConfigLoaded().RemoveListener(this, &RemoteConfigManager::ReciveRemoteConfigData);
    subscribed_.reset();
}

void RemoteConfigManager::ReciveRemoteConfigData() {
    engine::Log::Info("remote config load");
    Orv::Core::EventManager::OnRemoteUpdated.Raise();
}
