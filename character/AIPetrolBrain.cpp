/*
 * Moves a character by letting a navigation agent walk the surface by itself and pushing the
 * character's controller toward it. Initialize has to come first, as it detaches the agent from
 * the object's transform. Each Logic call then measures the gap between the two, holds or releases
 * the agent, draws a new target if needed and passes a direction to the controller.
 */
#include "character/AIPetrolBrain.h"

#include "character/Character.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "save/OrvUtilities.h"

namespace Orv::CharacterSystem {

engine::NavAgent* AIPetrolBrain::Agent() {
    if (!agent_) agent_ = GetComponent<engine::NavAgent>();
    if (!agent_) agent_ = gameObject()->AddComponent<engine::NavAgent>();
    return agent_.get();
}

engine::NavSurface* AIPetrolBrain::Surface() {
    if (!surface_) surface_ = engine::NavSurface::Find();
    return surface_.get();
}

engine::NavPath& AIPetrolBrain::Path() {
    if (!path_) path_ = std::make_unique<engine::NavPath>();
    return *path_;
}

void AIPetrolBrain::Initialize() {
    engine::NavAgent* agent = Agent();
    // The agent must not move the object itself: Logic steers by the gap between nextPosition and
    // the transform.
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->acceleration = kAgentAcceleration;
    agent->speed = kAgentSpeed;
}

void AIPetrolBrain::DrawTarget(engine::Vector3 from) {
    engine::NavSurface* surface = Surface();
    if (!surface) return;
    engine::NavAgent* agent = Agent();
    if (surface != agent->surface()) agent->SetSurface(surface);
    engine::RandomSource& random = world().random();
    // Drawn near by, on the part of the surface the agent can walk to, so every target can be reached and
    // a path's length does not grow with the surface.
    for (int draw = 0; draw < kMaxTargetDraws; ++draw) {
        engine::Vector3 point;
        if (!surface->RandomPointAround(agent->nextPosition(), kPatrolRadius, random, &point)) return;
        // Measured from the body, although the draw is centred on the agent. When no draw passes,
        // the old target stays and the next Logic call tries again.
        if (engine::Vector3::Distance(point, from) < kMinTargetDistance) continue;
        targetPos = point;
        agent->SetDestination(targetPos);
        return;
    }
}

void AIPetrolBrain::Logic() {
    engine::NavAgent* agent = Agent();
    if (!agent->enabled()) return;
    const engine::Vector3 position = InterfaceBase::transform()->position();
    distToAgent = engine::Vector3::Distance(position, agent->nextPosition());
    // At a gap of 1.0 the agent walks and the body follows; at 2.0 the agent stands while the body
    // catches up; at 0.1 the body gets no move.
    agent->SetIsStopped(distToAgent > kWaitDistance);

    // Arrival is judged by the body, not by the agent, which gets there first.
    const bool onTheWay = agent->hasPath() && engine::Vector3::Distance(position, agent->destination()) >=
                                                  agent->stoppingDistance + kArrivalMargin;
    if (!onTheWay) DrawTarget(position);

    if (distToAgent > kFollowDistance) {
        if (ICharacterController* controller = CharacterController())
            controller->Move((agent->nextPosition() - position).normalized());
    }
}

void AIPetrolBrain::Dispose() {
    // Looked up directly because Agent() would add a new agent just to have it destroyed.
    if (engine::NavAgent* agent = GetComponent<engine::NavAgent>())
        Utilities::OrvUtilities::DestroyExtended(agent);
    agent_.reset();
    CharacterBrainBase::Dispose();
}

}  // namespace Orv::CharacterSystem
