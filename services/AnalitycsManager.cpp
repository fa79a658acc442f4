/*
 * Keeps a start counter in the settings and passes game events on to the analytics service.
 * OnActivate connects the handlers to the level, game and framework events, and OnDeactivate drops
 * those connections together. The handlers read the displayed level at the moment of the event, so
 * the number sent is the one stored then.
 */
#include "services/AnalitycsManager.h"

#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/math/SaturatingAdd.h"
#include "engine/random/Guid.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Social.h"
#include "engine/settings/App.h"
#include "services/DisplayedLevel.h"

void AnalitycsManager::BeforeFirstFrame() {
    int count;
    if (engine::Settings::HasKey("UserID")) {
        // An id without a stored count is taken as one earlier start, so this start is saved as 2.
        count = engine::SaturatingAdd(engine::Settings::GetInt("LoginCount", 1), 1);
    } else {
        engine::Settings::SetString("UserID", engine::Guid::NewGuid());
        count = 1;
    }
    engine::Settings::SetInt("LoginCount", count);
}

void AnalitycsManager::OnActivate() {
    // The level and game instances are used only once the managers are loaded. The log event
    // belongs to the framework, so it is connected either way.
    if (ManagersLoaded()) {
        subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, this,
                     &AnalitycsManager::OnLevelStarted);
        GameManager* game = GameManager::Instance();
        subs_.Listen(game, &GameManager::OnStageFail, this, &AnalitycsManager::OnStageFailed);
        subs_.Listen(game, &GameManager::OnStageSuccess, this, &AnalitycsManager::OnStageSucceeded);
    }
    subs_.Listen(Orv::Core::EventManager::OnLogEvent, this, &AnalitycsManager::LogEvent);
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
    // The strings were taken by value, so they can be moved into the parameters.
    parameters.AddString(std::move(paramName), std::move(paramValue));
    engine::sdk::Analytics::Get().CustomEvent(name, DisplayedLevel(), parameters);
}

void AnalitycsManager::OnAppPause(bool paused) {
    // Only the return from a pause is reported to the social service, and only if that service is
    // already initialised.
    if (paused) return;
    engine::sdk::SocialBackend& social = engine::sdk::Social::Get();
    if (social.IsInitialized()) social.ActivateApp();
}
