#pragma once
// The boot sequence: half a second after start, load the UI and effects scenes beside the boot scene,
// ask for the stored level, then remove itself.
#include "core/Singleton.h"
#include "engine/routine/Routine.h"

class InitManager : public Orv::Utilities::Singleton<InitManager> {
  public:
    static constexpr float kBootDelay = 0.5f;

    void LoadMenuScene();

    void BeforeFirstFrame() override;

  private:
    engine::Routine BootRoutine();
};
