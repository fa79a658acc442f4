/*
 * Supplies the hit-point bookkeeping for derived components; the protected constructor keeps it
 * from being created by itself. The current count is filled before the first frame and then falls
 * with each hit.
 */
#pragma once
// Hit points for a plain object: at 0 or below it is disposed (destroyed), and ignores damage after that.
#include "character/IDamagable.h"
#include "core/InterfaceBase.h"

namespace Orv::CharacterSystem {

class DamageableObjectBase : public InterfaceBase, public IDamagable {
  public:
    // Qualified with InterfaceBase, because a plain call here would call this override again
    // without end.
    engine::GameObject* gameObject() const override { return InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return InterfaceBase::transform(); }
    engine::Component* component() override { return InterfaceBase::component(); }
    bool isDestroyed() const override { return InterfaceBase::isDestroyed(); }

    int MaxHitPoint() const { return maxHitPoint; }
    void SetMaxHitPoint(int value) { maxHitPoint = value; }
    int CurrentHitPoint() const { return currentHitPoint; }
    // Stores the value and nothing more: a count of 0 set here is acted on by the next Damage
    // call.
    void SetCurrentHitPoint(int value) { currentHitPoint = value; }
    int InitialDamage() const { return initialDamage; }
    void SetInitialDamage(int value) { initialDamage = value; }
    bool IsDisposed() const { return isDisposed; }

    // Replaces any count set earlier; a maximum changed later doesn't alter the current count.
    void BeforeFirstFrame() override { currentHitPoint = maxHitPoint; }
    void Damage(int damageAmount) override;
    virtual void Dispose();

  protected:
    DamageableObjectBase() = default;

  private:
    int maxHitPoint = 10;
    int currentHitPoint = -1;
    int initialDamage = 1;
    bool isDisposed = false;
};

}  // namespace Orv::CharacterSystem
