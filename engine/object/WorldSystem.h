#pragma once
// A per-World service with hooks into the frame (physics, tweens, ...). Systems are created on first use
// through World::GetSystem<S>() and live until the World ends, after its objects are gone.

namespace engine {

class GameObject;
class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Each fixed step, after the components' PhysicsStep hooks: simulate, then deliver contact messages.
    virtual void PhysicsPhase(float /*fixedDelta*/) {}
    // Each frame after Update and the routines, before AfterUpdate: tweens.
    virtual void TweenPhase(float /*deltaTime*/) {}
    // Each frame after AfterUpdate and end-of-frame routines, before deferred destroys.
    virtual void LatePhase() {}
    // When an object has moved to another parent (before any activation that follows from it).
    virtual void OnParentChanged(GameObject& /*object*/) {}
    // The world pose of a transform marked with `token` (Transform::SetPoseWatch) may have changed; only
    // the World's pose watcher hears it.
    virtual void PoseChanged(int /*token*/) {}
};

}  // namespace engine
