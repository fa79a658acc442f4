#pragma once
// Brings a pooled clone home: under the pool when the level finishes (still active, where it is), and
// back into the pool when the next scene starts loading, so no clone dies with an unloaded level.
#include "engine/object/Component.h"

class PoolObject : public engine::Component {
  public:
    void BeforeFirstFrame() override;
    void OnDestroyed() override;

    void OnLevelFinished();
    void OnSceneStartedLoading();
};
