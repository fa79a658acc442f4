#pragma once
// The boot managers whose events the services listen to, in a boot scene of their own.
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/event/Event.h"
#include "support/Managers.h"

struct BootedManagers {
    explicit BootedManagers(engine::World& world)
        : set(testing_support::BootManagers(world, testing_support::MakeLevels({{"Level1"}}))),
          OnLevelStart(set.levels->OnLevelStart),
          OnLevelFinish(set.levels->OnLevelFinish),
          OnStageSuccess(set.game->OnStageSuccess),
          OnStageFail(set.game->OnStageFail),
          OnSceneStartedLoading(set.scenes->OnSceneStartedLoading),
          OnSceneUnloading(set.scenes->OnSceneUnloading) {}

    // As if the managers were not loaded: the Managers object goes, the managers themselves stay.
    void Unload() { engine::Object::DestroyImmediate(Managers::Instance()->gameObject()); }

    testing_support::ManagerSet set;
    engine::Event<>& OnLevelStart;
    engine::Event<>& OnLevelFinish;
    engine::Event<>& OnStageSuccess;
    engine::Event<>& OnStageFail;
    engine::Event<>& OnSceneStartedLoading;
    engine::Event<>& OnSceneUnloading;
};
