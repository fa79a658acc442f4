#pragma once
// The components of a projectile besides Projectile itself, each doing one thing on the projectile's
// events:
//   ProjectileFire         the rigid body: thrown forward on init, stopped on contact, range end or kill
//   ProjectileInteraction  the trigger: on at init; off, and OnInteracted, on touching an obstacle or gate
//   ProjectileRange        the lifetime timer: ShootRange seconds from the throw, then OnLifeTimeEnd
//   ProjectileTween        the noodle's scale and shake; OnKilled when it has shrunk away
//   ProjectileBone         the wobble: the spring chain's object is on while the projectile lives
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class ProjectileEvents;
class Projectile;
namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class SpringChain;
}  // namespace engine

// Shared by the parts: listens to the projectile's events while active.
class ProjectilePart : public engine::Component {
  public:
    ProjectileEvents* Events = nullptr;  // set by the template

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  protected:
    virtual void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) = 0;

  private:
    engine::Subscriptions subs_;
};

class ProjectileFire : public ProjectilePart {
  public:
    static constexpr float FORCE_POWER = 10.0f;  // launch speed, units per second along world +z

    engine::Rigidbody* Rigidbody = nullptr;

  protected:
    void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) override;

  private:
    void Fire();
    void Stop();
};

class ProjectileInteraction : public ProjectilePart {
  public:
    engine::Collider* Collider = nullptr;

    void OnTriggerEntered(engine::Collider* other) override;

  protected:
    void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) override;

  private:
    void Interacted();
};

class ProjectileRange : public ProjectilePart {
  public:
    ::Projectile* Projectile = nullptr;

    const std::string& lifeTimeTweenId() const { return _lifeTimeTweenID; }

    void OnCreate() override;
    void OnDestroyed() override;

  protected:
    void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) override;

  private:
    void StartTimer();
    void KillTimer();

    std::string _lifeTimeTweenID;
    float elapsed_ = 0.0f;  // what the timer tweens
};

class ProjectileTween : public ProjectilePart {
  public:
    static constexpr float SHAKE_POWER = 55.0f;
    static constexpr float SHAKE_DURATION = 3.0f;
    static constexpr float SCALE_UP_DURATION = 0.2f;
    static constexpr float SCALE_DOWN_DURATION = 0.5f;

    engine::GameObject* Graphic = nullptr;

    void OnCreate() override;
    void OnDestroyed() override;

  protected:
    void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) override;

  private:
    void ResetScale();
    void Launched();
    void ScaleDown();

    std::string _shakeTweenID, _scaleUpTweenID, _scaleDownTweenID;
};

class ProjectileBone : public ProjectilePart {
  public:
    engine::SpringChain* Bone = nullptr;

  protected:
    void Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) override;

  private:
    void SetBoneActive(bool value);
};
