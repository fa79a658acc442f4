#pragma once
// Stand-ins for the boot managers' events, installed as the services' lookup for a test's lifetime.
#include "engine/event/Event.h"
#include "services/ManagerEvents.h"

struct FakeManagers {
    FakeManagers() {
        ManagerEvents::SetSource([this] {
            ManagerEvents e;
            if (!loaded) return e;
            e.managersLoaded = true;
            e.OnLevelStart = &OnLevelStart;
            e.OnLevelFinish = &OnLevelFinish;
            e.OnStageSuccess = &OnStageSuccess;
            e.OnStageFail = &OnStageFail;
            e.OnSceneStartedLoading = &OnSceneStartedLoading;
            e.OnSceneUnloading = &OnSceneUnloading;
            return e;
        });
    }
    ~FakeManagers() { ManagerEvents::SetSource(nullptr); }
    FakeManagers(const FakeManagers&) = delete;
    FakeManagers& operator=(const FakeManagers&) = delete;

    bool loaded = true;  // false: as if no Managers object were loaded
    engine::Event<> OnLevelStart, OnLevelFinish, OnStageSuccess, OnStageFail, OnSceneStartedLoading,
        OnSceneUnloading;
};
