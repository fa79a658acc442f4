#pragma once
// A patrolling AI: a navigation agent plans toward random points of the surface and walks a little ahead;
// the brain steers the body after it and waits the agent when the body falls behind.
#include <memory>

#include "character/CharacterBrainBase.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/Object.h"

namespace Orv::CharacterSystem {

class AIPetrolBrain : public CharacterBrainBase {
  public:
    static constexpr float kAgentSpeed = 10.0f;          // metres per second
    static constexpr float kAgentAcceleration = 100.0f;  // metres per second squared
    static constexpr float kWaitDistance = 1.5f;         // the agent waits while this far ahead of the body
    static constexpr float kFollowDistance = 0.2f;       // the body walks while the agent is this far ahead
    static constexpr float kArrivalMargin = 0.5f;        // metres beyond the stopping distance
    static constexpr float kMinTargetDistance = 2.0f;    // a new target lies at least this far away
    static constexpr int kMaxTargetDraws = 32;           // draws per frame before giving up until the next
    static constexpr float kPatrolRadius = 15.0f;        // metres: targets are drawn about this near

    // The agent on this object, added if there is none.
    engine::NavAgent* Agent();
    // The surface found in the scene on first use.
    engine::NavSurface* Surface();
    void SetSurface(engine::NavSurface* surface) { surface_ = surface; }

    float distToAgent = 0.0f;
    engine::Vector3 targetPos;
    // Made on first use.
    engine::NavPath& Path();

    void Initialize() override;
    void Logic() override;
    // Destroys the agent and the brain.
    void Dispose() override;

  private:
    void DrawTarget(engine::Vector3 from);

    engine::Ref<engine::NavAgent> agent_;
    engine::Ref<engine::NavSurface> surface_;
    std::unique_ptr<engine::NavPath> path_;
};

}  // namespace Orv::CharacterSystem
