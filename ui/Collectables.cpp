/*
 * Carries a pickup from touch to credit. Collector passes a trigger or collision to the pickup it
 * finds, which plays its effect and haptic, raises the flight request with a completion action and
 * destroys itself. The base action earns coins in the wallet; GemCollectable's raises
 * OnCurrencyInteracted instead, which ExampleTextController counts.
 */
#include "ui/Collectables.h"

#include "core/FrameworkEventManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "save/Wallet.h"
#include "services/HapticManager.h"
#include "ui/DebugPanel.h"
#include "ui/FloatingCollectableEvents.h"

namespace Orv::CollectableSystem {

void CollectableBase::Collect(Collector*) {
    if (collectEffect) {
        engine::GameObject* effect =
            engine::Instantiate(*collectEffect, transform()->position(), transform()->rotation());
        // The burst removes itself once its last particle is gone.
        if (auto* particles = effect ? effect->GetComponentInChildren<engine::ParticleSystem>() : nullptr)
            particles->SetStopAction(engine::ParticleStopAction::Destroy);
    }
    Orv::Core::HapticManager::Haptic(engine::HapticTypes::RigidImpact);
}

void Collector::OnTriggerEntered(engine::Collider* other) {
    if (other) CollectFrom(other->gameObject());
}

void Collector::OnCollided(const engine::Collision& collision) {
    if (collision.collider) CollectFrom(collision.collider->gameObject());
}

void Collector::CollectFrom(engine::GameObject* other) {
    if (!other) return;
    // The search covers the touched object and its children, so a collider on the root is enough
    // for a pickup placed deeper.
    if (ICollectable* collectable = other->GetComponentInChildren<ICollectable>()) collectable->Collect(this);
}

}  // namespace Orv::CollectableSystem

namespace Orv::CollectableSystem::FloatingCollectableSystem {

void FloatingCollectableBase::Collect(Collector* collector) {
    if (_isCollected) return;
    // Set before anything else happens, because the object stays touchable until its destruction
    // takes effect.
    _isCollected = true;
    CollectableBase::Collect(collector);
    // The position and the action are taken now, while the pickup still exists. CompletionAction
    // is virtual, so a subclass changes the credit without touching this path.
    FloatingCollectableEventManager::OnFloatingCollectableCollected.Raise(transform()->position(),
                                                                          CompletionAction());
    engine::Object::Destroy(gameObject());
}

std::function<void()> FloatingCollectableBase::CompletionAction() {
    // Copied to a local because a lambda naming CurrencyAmount would capture this, and the pickup
    // is gone when the action runs.
    const int amount = CurrencyAmount;
    return [amount] {
        Orv::Core::HapticManager::Haptic(engine::HapticTypes::RigidImpact);
        Orv::Wallet::Earn(ExchangeType::Coin, amount);
    };
}

void FloatingCollectableBase::OnFloatingMovementCompleted() {
    CompletionAction()();
}

void GemCollectable::BeforeFirstFrame() {
    engine::RandomSource& random = world().random();
    // Each gem draws its own height and speeds, so neighbours don't move in step.
    const float offset = random.Range(OFFSET_MIN, OFFSET_MAX);
    const float moveDuration = random.Range(MOVE_DURATION_MIN, MOVE_DURATION_MAX);
    const float rotationDuration = random.Range(ROTATION_DURATION_MIN, ROTATION_DURATION_MAX);
    // From y 2 with an offset of 0.2 the gem swings between 2 and 2.2 without end.
    engine::Tween::MoveY(transform(), transform()->position().y + offset, moveDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Each loop adds 90 degrees to where the last one ended, so the spin never snaps back; at 3
    // seconds a loop, a full turn takes 12.
    engine::Tween::Rotate(transform(), {0, 90, 0}, rotationDuration, engine::RotateMode::Beyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

std::function<void()> GemCollectable::CompletionAction() {
    // The member ExchangeType hides the enum's name inside this class, hence the leading colons.
    const ::ExchangeType type = ExchangeType;
    const double amount = CurrencyAmount;
    return [type, amount] { Orv::Core::EventManager::OnCurrencyInteracted.Raise(type, amount); };
}

void GemCollectable::OnFloatingMovementCompleted() {
    CompletionAction()();
}

engine::TextLabel* ExampleTextController::textMesh() {
    // Found on first use, so UpdateText also works before activation.
    if (!_textMesh) _textMesh = GetComponent<engine::TextLabel>();
    return _textMesh.get();
}

void ExampleTextController::OnActivate() {
    subs_.Listen(Orv::Core::EventManager::OnCurrencyInteracted,
                 [this](::ExchangeType type, double amount) { UpdateText(type, amount); });
}

void ExampleTextController::UpdateText(::ExchangeType exchangeType, double) {
    // Other currencies leave the count as it is and only rewrite the same text.
    if (exchangeType == ::ExchangeType::Coin) _currentCollectedAmount += 1.0f;
    if (engine::TextLabel* label = textMesh()) label->SetText(Orv::UI::FloatText(_currentCollectedAmount));
}

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
