#pragma once
// The boot sequence: half a second after start, load the UI and effects scenes beside the boot scene,
// ask for the stored level (or StartScene, when the host names one), then remove itself.
#include <string>

#include "core/Singleton.h"
#include "engine/routine/Routine.h"

class InitManager : public Orv::Utilities::Singleton<InitManager> {
  public:
    static constexpr float kBootDelay = 0.5f;

    void LoadMenuScene();

    // A scene to open instead of the stored level (the host's --scene); empty for the stored level.
    std::string StartScene;

    void BeforeFirstFrame() override;

  private:
    engine::Routine BootRoutine();
};
