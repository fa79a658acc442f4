#pragma once
// Announces the arrival of the analytics service's remote configuration through OnRemoteUpdated.
#include <memory>

#include "core/Singleton.h"
#include "engine/event/Subscriptions.h"
#include "engine/sdk/Analytics.h"

class RemoteConfigManager : public Orv::Utilities::Singleton<RemoteConfigManager> {
  public:
    static constexpr float DEFAULT_IDLE_INTERSTITIAL_DELAY = 40.0f;

    void OnActivate() override;
    void OnDeactivate() override;
    void ReciveRemoteConfigData();

  private:
    // The service subscribed to, kept alive until the listener is removed from it.
    std::shared_ptr<engine::sdk::AnalyticsBackend> subscribed_;
    engine::Subscriptions subs_;
};
