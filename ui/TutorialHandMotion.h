#pragma once
// The start screen's hint: slides the tutorial hand from side to side along the drag path, the move that
// steers the gun. It sweeps while active and stops where it is when deactivated.
#include <string>

#include "engine/object/Component.h"

class TutorialHandMotion : public engine::Component {
  public:
    static constexpr float kReach = 200.0f;       // canvas units either side of the middle
    static constexpr float kSweepSeconds = 0.9f;  // one way

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    std::string tweenId_;
};
