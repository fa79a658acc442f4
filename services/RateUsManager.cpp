#include "services/RateUsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/FrameworkEventManager.h"
#include "engine/sdk/StoreReview.h"
#include "engine/settings/Log.h"
#include "services/DisplayedLevel.h"
#include "services/ManagerEvents.h"

namespace Orv::Core {

void RateUsLevelHolder::LogAsJson() const {
    engine::Log::Info(nlohmann::json{{"targetLevels", targetLevels}}.dump());
}

void RateUsManager::OnActivate() {
    Listen(ManagerEvents::Find().OnSceneUnloading, this, &RateUsManager::Rate);
}

void RateUsManager::OnDeactivate() {
    Unlisten(ManagerEvents::Find().OnSceneUnloading, this, &RateUsManager::Rate);
}

void RateUsManager::Rate() {
    int level = DisplayedLevel();
    const auto& targets = RateUsLevelHolder.targetLevels;
    if (std::find(targets.begin(), targets.end(), level) == targets.end()) return;
    engine::Log::Info("Review Shown");
    StartRoutine(ReviewRoutine());
}

engine::Routine RateUsManager::ReviewRoutine() {
    using engine::sdk::ReviewErrorCode;
    std::unique_ptr<engine::sdk::ReviewManager> manager = engine::sdk::StoreReview::CreateReviewManager();
    auto request = manager->RequestReviewFlow();
    co_await engine::WaitUntil{[request] { return request.isDone(); }};
    if (request.error() != ReviewErrorCode::NoError) {
        EventManager::OnLogEvent.Raise("App Review", "ReviewRequestError",
                                       engine::sdk::ReviewErrorName(request.error()));
        co_return;
    }
    auto launch = manager->LaunchReviewFlow(request.result());
    co_await engine::WaitUntil{[launch] { return launch.isDone(); }};
    if (launch.error() != ReviewErrorCode::NoError)
        EventManager::OnLogEvent.Raise("App Review", "ReviewLaunchError",
                                       engine::sdk::ReviewErrorName(launch.error()));
}

}  // namespace Orv::Core
