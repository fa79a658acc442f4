#pragma once
// Brings a pooled clone home: under the pool when the level finishes (still active, where it is), and
// back into the pool when the next scene starts loading, so no clone dies with an unloaded level. It
// listens from its first frame until it is destroyed, also while it waits inactive in the pool.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class PoolObject : public engine::Component {
  public:
    // Its two listeners' room is made with the clone, not when a clone first taken in play wakes.
    PoolObject() { subs_.Reserve(2); }
    void BeforeFirstFrame() override;
    void OnDestroyed() override { subs_.Clear(); }

    void OnLevelFinished();
    void OnSceneStartedLoading();

  private:
    engine::Subscriptions subs_;
};
