#pragma once
// The level list, the stored level index (looping past the last level, skipping tutorials while looping),
// the level-started flag and the level events. Asks the scene controller for level scenes; a level scene that
// cannot be built is skipped for the next one, until every level of the list has failed in a row.
#include <memory>

#include "core/LevelData.h"
#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "engine/event/Subscriptions.h"

class LevelManager : public Orv::Utilities::Singleton<LevelManager> {
  public:
    void StartLevel();
    // No guard: raises on every call, also at boot before any level has started.
    void FinishLevel();
    void ReloadLevel();
    void LoadLastLevel();
    void LoadNextLevel();
    void LoadPreviousLevel();

    // Backed by "LastLevel". Reading past the last level switches looping on and starts again at 0;
    // while looping, tutorial levels are skipped (the skip is not written back). A stored index below 0 is
    // logged and replaced by 0.
    int LevelIndex() const;
    void SetLevelIndex(int value);
    // Throws std::out_of_range naming LevelIndex when the index is outside the level list.
    const Orv::Level& CurrentLevel() const;

    bool IsLevelStarted() const { return isLevelStarted; }
    void SetIsLevelStarted(bool value) { isLevelStarted = value; }

    // Set by the boot scene from assets/levels/levels.json.
    std::shared_ptr<Orv::LevelData> LevelData;
    engine::Event<> OnLevelStart;
    engine::Event<> OnLevelFinish;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    int LevelCount() const { return LevelData ? static_cast<int>(LevelData->Levels.size()) : 0; }
    void LoadCurrentLevel();
    void SkipUnloadableLevel(const std::string& scene);

    bool isLevelStarted = false;
    int failedLoadsInARow_ = 0;
    engine::Subscriptions subs_;
};
