#pragma once
// The meter that climbs the multiplier scale to the chosen mark, 0.3 s per step, and then starts the
// payout: OnEndGameMoney with three units per step, from where the meter stands. Its collider lights the
// marks it passes.
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class Transform;
}

class EndGameMeter : public engine::Component {
  public:
    static constexpr float MOVE_DURATION = 0.3f;  // seconds per index step
    static constexpr double kUnitsPerStep = 3.0;

    // Set by the template: entry k is the height of multiplier index k (26 entries).
    std::vector<engine::Transform*> MultiplierTransforms;

    // Once per level, with the multiplier index. An index the scale has no mark for climbs nowhere but
    // still pays out, so the level can end.
    void MoveTween(int multiplierIndex);

    void OnCreate() override;
    void OnDestroyed() override;

  private:
    void Arrived(int multiplierIndex);

    std::string _moveTween;
};
