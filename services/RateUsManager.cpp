/*
 * Checks the displayed level whenever a scene unloads and, on a target level, starts a routine
 * that goes through the store's review in two steps, request and launch. Each step is waited for
 * before its error is read. The listener exists only between activation and deactivation.
 */
#include "services/RateUsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/FrameworkEventManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/sdk/StoreReview.h"
#include "engine/settings/Log.h"
#include "services/DisplayedLevel.h"

namespace Orv::Core {

void RateUsLevelHolder::LogAsJson() const {
    engine::Log::Info(nlohmann::json{{"targetLevels", targetLevels}}.dump());
}

void RateUsManager::OnActivate() {
    if (ManagersLoaded())
        subs_.Listen(SceneController::Instance(), &SceneController::OnSceneUnloading, this,
                     &RateUsManager::Rate);
}

void RateUsManager::Rate() {
    int level = DisplayedLevel();
    const auto& targets = RateUsLevelHolder.targetLevels;
    // With the default targets 4, 10 and 15, level 10 goes on and level 11 returns here.
    if (std::find(targets.begin(), targets.end(), level) == targets.end()) return;
    engine::Log::Info("Review Shown");
    StartRoutine(ReviewRoutine());
}

engine::Routine RateUsManager::ReviewRoutine() {
    using engine::sdk::ReviewErrorCode;
    // Owned by the routine, so it stays alive across both waits and can still launch what it
    // requested.
    std::unique_ptr<engine::sdk::ReviewManager> manager = engine::sdk::StoreReview::CreateReviewManager();
    auto request = manager->RequestReviewFlow();
    // Awaiters are named: GCC 12 destroys a temporary awaiter holding a lambda twice.
    engine::WaitUntil requestDone{[request] { return request.isDone(); }};
    co_await requestDone;
    // Launching needs the request's result, so a failed request is reported and ends the routine.
    if (request.error() != ReviewErrorCode::NoError) {
        EventManager::OnLogEvent.Raise("App Review", "ReviewRequestError",
                                       engine::sdk::ReviewErrorName(request.error()));
        co_return;
    }
    auto launch = manager->LaunchReviewFlow(request.result());
    engine::WaitUntil launchDone{[launch] { return launch.isDone(); }};
    co_await launchDone;
    if (launch.error() != ReviewErrorCode::NoError)
        EventManager::OnLogEvent.Raise("App Review", "ReviewLaunchError",
                                       engine::sdk::ReviewErrorName(launch.error()));
}

}  // namespace Orv::Core
