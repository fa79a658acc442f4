/*
 * Swaps level scenes in one coroutine: wait, unload old levels, load the new scene beside the
 * rest, activate it and announce it. The loadingInProgress_ flag spans that whole path and makes
 * LoadScene drop requests meanwhile. UnloadScene runs outside the flag, and both paths share
 * UnloadRoutine for the actual removal.
 */
#include "core/SceneController.h"

#include "core/GuardedRaise.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

namespace {
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

void SceneController::LoadScene(std::string scene) {
    if (loadingInProgress_) return;
    StartRoutine(LoadRoutine(std::move(scene)));
}

void SceneController::UnloadScene(const std::string& sceneName) {
    engine::SceneManager& scenes = world().scenes();
    engine::Scene scene = scenes.GetSceneByName(sceneName);
    RaiseGuarded(this, "OnSceneUnloading", OnSceneUnloading);
    // The first scene takes over as active before the unload starts, so the active scene is not
    // the one being removed.
    scenes.SetActiveScene(scenes.GetSceneAt(0));
    StartRoutine(UnloadRoutine(scene));
}

int SceneController::GetScene(const std::string& name) const {
    const engine::SceneManager& scenes = world().scenes();
    // A part of the path is enough to match, so build order decides: "Level1" also matches a path
    // with "Level10" if that comes first.
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i)
        if (Contains(scenes.GetScenePathByBuildIndex(i), name.c_str())) return i;
    return 2;
}

engine::Scene SceneController::GetCurrentScene(const std::string& name) const {
    return world().scenes().GetSceneByName(name);
}

engine::Scene SceneController::GetCurrentScene(int index) const {
    return world().scenes().GetSceneByBuildIndex(index);
}

engine::Routine SceneController::LoadRoutine(std::string scene) {
    SetLoadingInProgress(true);
    co_await engine::WaitSeconds{kLoadDelay};

    engine::SceneManager& scenes = world().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        engine::Scene loaded = scenes.GetSceneAt(i);
        const std::string name = loaded.name();
        if (Contains(name, "Level")) {
            // Awaited in place, so the old level is gone before the new one starts to load.
            co_await UnloadRoutine(loaded);
        } else if (Contains(name, "Test")) {
            // A loaded test scene overrides the request, whatever level was asked for. A failure
            // is then reported under "Test", not under the requested name.
            scene = "Test";
        }
    }

    RaiseGuarded(this, "OnSceneStartedLoading", OnSceneStartedLoading);
    engine::AsyncOperation load = scenes.LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    co_await load;
    if (load.failed()) {
        // The scene manager has logged why and removed whatever was built; nothing is announced as loaded,
        // and later requests are accepted again.
        SetLoadingInProgress(false);
        RaiseGuarded(this, "OnSceneLoadFailed", OnSceneLoadFailed, scene, load.error());
        co_return;
    }

    engine::Scene loaded = scenes.GetSceneByName(scene);
    const std::string name = loaded.name();
    // Other scenes are loaded without becoming active and without OnSceneLoaded; they are
    // announced through OnSceneInfo alone.
    if (Contains(name, "Level") || Contains(name, "Test")) {
        scenes.SetActiveScene(loaded);
        co_await engine::WaitSeconds{kSettleDelay};
        // The loading flag is still set here and during OnSceneInfo below, so a LoadScene call
        // made directly from either listener is dropped.
        RaiseGuarded(this, "OnSceneLoaded", OnSceneLoaded);
    }
    RaiseGuarded(this, "OnSceneInfo", OnSceneInfo, loaded, true);
    SetLoadingInProgress(false);
}

engine::Routine SceneController::UnloadRoutine(engine::Scene scene) {
    // Raised with false while the scene still exists, so listeners can let go of it;
    // OnSceneUnLoaded follows once it is gone.
    RaiseGuarded(this, "OnSceneInfo", OnSceneInfo, scene, false);
    co_await world().scenes().UnloadSceneAsync(scene.buildIndex());
    RaiseGuarded(this, "OnSceneUnLoaded", OnSceneUnLoaded);
}
