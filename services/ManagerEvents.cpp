/*
 * Resolves the boot managers' events into plain pointers, looked up afresh on each Find. A source
 * given to SetSource replaces the lookup as a whole; otherwise the manager singletons are asked,
 * and a build without their four headers returns an empty result.
 */
#include "services/ManagerEvents.h"

#include "core/FrameworkEventManager.h"

// The managers live in core/; once they are part of the build their events are used directly.
#if __has_include("core/Managers.h") && __has_include("core/GameManager.h") &&                \
                                                      __has_include("core/LevelManager.h") && \
                                                                    __has_include("core/SceneController.h")
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#define NOODLE_HAVE_BOOT_MANAGERS 1
#endif

namespace {
// The function-local static is built on first use, so SetSource works even when called while
// another file's statics are being initialized.
std::function<ManagerEvents()>& Source() {
    static std::function<ManagerEvents()> source;
    return source;
}

ManagerEvents FromBootManagers() {
    ManagerEvents events;
#ifdef NOODLE_HAVE_BOOT_MANAGERS
    using namespace Orv::Core;
    if (!Managers::Instance()) return events;
    events.managersLoaded = true;
    // Each manager is checked by itself, so managersLoaded can be true while some of the event
    // pointers are still null.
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
#endif
    return events;
}
}  // namespace

ManagerEvents ManagerEvents::Find() {
    return Source() ? Source()() : FromBootManagers();
}

void ManagerEvents::SetSource(std::function<ManagerEvents()> source) {
    Source() = std::move(source);
}
