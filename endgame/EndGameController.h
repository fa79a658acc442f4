#pragma once
// Runs the end game around the head: through the whole level the head follows the runner sideways
// (clamped to -1..1); once the head has turned, the noodles eaten pick the multiplier index, which sends
// the strands out and the meter up.
#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

class EndGameHead;
class EndGameMeter;
class EndGameNoodle;
namespace engine {
class Transform;
}

class EndGameController : public engine::Component {
  public:
    static constexpr float FOLLOW_SPEED = 0.75f;  // share of the way per second
    static constexpr float kFollowLimit = 1.0f;   // metres either side
    static constexpr int kNoodlesPerIndex = 5;
    static constexpr int kMaxMultiplierIndex = 25;

    // Set by the template.
    engine::Ref<engine::Transform> Character;  // the runner's sideways-moving part
    EndGameHead* Head = nullptr;
    EndGameMeter* Meter = nullptr;
    EndGameNoodle* Noodle = nullptr;

    // EatCount / 5, clamped to 0..25.
    static int MultiplierIndex(int eatCount);
    // Where a frame of `deltaTime` moves the head at `head` when the runner is at `characterX`.
    static engine::Vector3 FollowStep(engine::Vector3 head, float characterX, float deltaTime);

    void AfterUpdate() override { HeadFollow(); }
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void HeadFollow();
    // On OnEndGameRotateCompleted.
    void EndGameSetup();

    engine::Subscriptions subs_;
};
