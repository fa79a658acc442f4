#include "services/AnalitycsManager.h"

#include "core/FrameworkEventManager.h"
#include "engine/math/SaturatingAdd.h"
#include "engine/random/Guid.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Social.h"
#include "engine/settings/App.h"
#include "services/DisplayedLevel.h"
#include "services/ManagerEvents.h"

void AnalitycsManager::BeforeFirstFrame() {
    int count;
    if (engine::Settings::HasKey("UserID")) {
        count = engine::SaturatingAdd(engine::Settings::GetInt("LoginCount", 1), 1);
    } else {
        engine::Settings::SetString("UserID", engine::Guid::NewGuid());
        count = 1;
    }
    engine::Settings::SetInt("LoginCount", count);
}

void AnalitycsManager::OnActivate() {
    SubscribeToManagers();
    Orv::Core::EventManager::OnLogEvent.AddListener(this, &AnalitycsManager::LogEvent);
}

void AnalitycsManager::OnDeactivate() {
    UnsubscribeFromManagers();
    Orv::Core::EventManager::OnLogEvent.RemoveListener(this, &AnalitycsManager::LogEvent);
}

void AnalitycsManager::SubscribeToManagers() {
    ManagerEvents events = ManagerEvents::Find();
    Listen(events.OnLevelStart, this, &AnalitycsManager::OnLevelStarted);
    Listen(events.OnStageFail, this, &AnalitycsManager::OnStageFailed);
    Listen(events.OnStageSuccess, this, &AnalitycsManager::OnStageSucceeded);
}

void AnalitycsManager::UnsubscribeFromManagers() {
    ManagerEvents events = ManagerEvents::Find();
    Unlisten(events.OnLevelStart, this, &AnalitycsManager::OnLevelStarted);
    Unlisten(events.OnStageFail, this, &AnalitycsManager::OnStageFailed);
    Unlisten(events.OnStageSuccess, this, &AnalitycsManager::OnStageSucceeded);
}

void AnalitycsManager::OnLevelStarted() {
    engine::sdk::Analytics::Get().LevelStarted(DisplayedLevel());
}
void AnalitycsManager::OnStageFailed() {
    engine::sdk::Analytics::Get().LevelFailed(DisplayedLevel());
}
void AnalitycsManager::OnStageSucceeded() {
    engine::sdk::Analytics::Get().LevelCompleted(DisplayedLevel());
}

void AnalitycsManager::LogEvent(std::string name, std::string paramName, std::string paramValue) {
    engine::sdk::AnalyticsParameters parameters;
    parameters.AddString(std::move(paramName), std::move(paramValue));
    engine::sdk::Analytics::Get().CustomEvent(name, DisplayedLevel(), parameters);
}

void AnalitycsManager::OnAppPause(bool paused) {
    if (paused) return;
    engine::sdk::SocialBackend& social = engine::sdk::Social::Get();
    if (social.IsInitialized()) social.ActivateApp();
}
