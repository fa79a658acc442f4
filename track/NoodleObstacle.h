#pragma once
// A noodle bottle on the track. Every projectile hit counts one (it is full at 10); the gun's bump stops
// the counting and sends it along the conveyor, to a machine or into the end-game head, which get its value.
#include "track/ObstacleBase.h"

class ObstacleUI;

class NoodleObstacle : public ObstacleBase {
  public:
    ObstacleUI* UI = nullptr;  // set by the template

    int Value() const { return value_; }

    // Called by the platform that carries it.
    void ArriveMachine();
    void ArriveFinish();

    void BeforeFirstFrame() override { Setup(); }
    void OnTriggerEntered(engine::Collider* other) override;

  private:
    void Setup();

    int value_ = 0;
};
