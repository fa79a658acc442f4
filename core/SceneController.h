#pragma once
// Loads one level scene at a time beside the boot, UI and effects scenes: unloads the old level scene,
// loads the new one additively, makes it active and tells the game when it is ready.
#include <string>

#include "core/Singleton.h"
#include "core/TypedEvents.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

class SceneController : public Orv::Utilities::Singleton<SceneController> {
  public:
    static constexpr float kLoadDelay = 2.0f;    // the loading curtain closes meanwhile
    static constexpr float kSettleDelay = 0.2f;  // between activating a level scene and OnSceneLoaded

    // Dropped without a message while another load is in progress.
    void LoadScene(std::string scene);
    void UnloadScene(const std::string& sceneName);
    // First build index whose scene path contains `name`; 2 when none does.
    int GetScene(const std::string& name) const;
    engine::Scene GetCurrentScene(const std::string& name) const;
    engine::Scene GetCurrentScene(int index) const;

    bool loadingInProgress() const { return loadingInProgress_; }

    engine::Event<> OnSceneStartedLoading;
    engine::Event<> OnSceneUnloading;
    engine::Event<> OnSceneLoaded;
    engine::Event<> OnSceneUnLoaded;
    Orv::Core::SceneEvent OnSceneInfo;
    // A requested scene could not be built (the scene manager has logged why): its name and the reason.
    // Raised once the controller accepts requests again, so a listener may ask for another scene.
    engine::Event<std::string, std::string> OnSceneLoadFailed;

  private:
    engine::Routine LoadRoutine(std::string scene);
    engine::Routine UnloadRoutine(engine::Scene scene);
    void SetLoadingInProgress(bool value) { loadingInProgress_ = value; }

    bool loadingInProgress_ = false;
};
