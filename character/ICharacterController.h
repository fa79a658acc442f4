#pragma once
// What a character's brain and its other components ask of the thing that moves it.
#include "core/InterfaceBase.h"
#include "engine/math/Vector3.h"

namespace Orv::CharacterSystem {

class ICharacterController : public IComponent {
  public:
    virtual void Initialize() = 0;
    virtual float CurrentSpeed() = 0;
    // x sideways, z forward; y is ignored.
    virtual void Move(engine::Vector3 Direction) = 0;
    virtual void Jump() = 0;
    virtual void Dispose() = 0;
    virtual engine::Vector3 GetVelocity() = 0;
    virtual engine::Vector3 GetMovementVelocity() = 0;
    virtual bool IsGrounded() = 0;
    virtual void AddMomentum(engine::Vector3 _momentum) = 0;
    virtual bool IsSliding() = 0;
    virtual engine::Vector3 GetMomentum() = 0;
};

}  // namespace Orv::CharacterSystem
