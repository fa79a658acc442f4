#pragma once
// One conveyor platform: it carries a bumped noodle obstacle forward SPEED units a frame until it enters a
// machine (which is credited with the obstacle's value) or the end-game start (where the obstacle jumps
// into the head). It then stays where it stopped.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

class NoodleObstacle;
class ObstacleBase;

class MachinePlatform : public engine::Component {
  public:
    static constexpr float SPEED = 0.1f;  // world units per frame, whatever the frame's length

    engine::Ref<NoodleObstacle> Noodle;

    void SetNoodle(ObstacleBase* obstacle);
    bool isMoving() const { return _isMoving; }

    void Update() override;
    void OnTriggerEntered(engine::Collider* other) override;

  private:
    bool _isMoving = false;
};
