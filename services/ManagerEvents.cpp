#include "services/ManagerEvents.h"

#include "core/FrameworkEventManager.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"

namespace {
std::function<ManagerEvents()>& Source() {
    static std::function<ManagerEvents()> source;
    return source;
}

ManagerEvents FromBootManagers() {
    ManagerEvents events;
    if (!Managers::Instance()) return events;
    events.managersLoaded = true;
    if (auto* level = LevelManager::Instance()) {
        events.OnLevelStart = &level->OnLevelStart;
        events.OnLevelFinish = &level->OnLevelFinish;
    }
    if (auto* game = GameManager::Instance()) {
        events.OnStageSuccess = &game->OnStageSuccess;
        events.OnStageFail = &game->OnStageFail;
    }
    if (auto* scenes = SceneController::Instance()) {
        events.OnSceneStartedLoading = &scenes->OnSceneStartedLoading;
        events.OnSceneUnloading = &scenes->OnSceneUnloading;
    }
    return events;
}
}  // namespace

ManagerEvents ManagerEvents::Find() {
    return Source() ? Source()() : FromBootManagers();
}

void ManagerEvents::SetSource(std::function<ManagerEvents()> source) {
    Source() = std::move(source);
}
