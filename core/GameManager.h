#pragma once
// Whether the game has started and whether the current stage is completed; raises the game and stage events.
#include "core/GameConfig.h"
#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "engine/event/Subscriptions.h"
#include "save/PlayerDataOwner.h"

class GameManager : public Orv::Utilities::Singleton<GameManager> {
  public:
    void StartGame();
    // Nothing in the game calls it: once started, the game stays started.
    void EndGame();
    // At most one stage result per level: ignored before the level has started and after the first result.
    // Listeners still read IsStageCompleted as false.
    void CompeleteStage(bool success);

    bool IsGameStarted() const { return isGameStarted; }
    void SetIsGameStarted(bool value) { isGameStarted = value; }
    bool IsStageCompleted() const { return isStageCompleted; }
    void SetIsStageCompleted(bool value) { isStageCompleted = value; }

    // The player record: loaded on first use, saved when the app pauses or quits (only if it was loaded).
    Orv::Utilities::PlayerData& PlayerData() { return playerData.PlayerData(); }

    Orv::Core::GameConfig GameConfig;
    engine::Event<> OnGameStart;
    engine::Event<> OnGameEnd;
    engine::Event<> OnStageSuccess;
    engine::Event<> OnStageFail;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnAppPause(bool paused) override { playerData.OnAppPause(paused); }
    void OnAppQuit() override { playerData.OnAppQuit(); }

  private:
    void ClearStageCompleted() { isStageCompleted = false; }

    Orv::PlayerDataOwner playerData;
    bool isGameStarted = false;
    bool isStageCompleted = false;
    engine::Subscriptions subs_;
};
