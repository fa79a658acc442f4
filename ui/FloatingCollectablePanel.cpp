/*
 * Turns a collected event into a pooled image flying to the target, and runs the request's action
 * on landing. Flight state sits in a static slot list rather than in the tween, so a landing needs
 * only its slot number and still works after the panel that sent it is gone. Failed launches and
 * landings follow the same sequence: punch, arrival event, action.
 */
#include "ui/FloatingCollectablePanel.h"

#include "engine/object/GameObject.h"
#include "engine/settings/Log.h"
#include "engine/tween/Tween.h"
#include "services/PoolingSystem.h"
#include "ui/FloatingCollectableEvents.h"
#include "ui/OrvPanel.h"
#include "ui/WorldToUISpace.h"

namespace Orv::CollectableSystem::FloatingCollectableSystem {

namespace {
// A request may carry no action; calling an empty std::function would throw.
void RunGuarded(const engine::Component* owner, const std::function<void()>& action) {
    if (action) engine::World::Guard(owner, "floating money completion", action);
}
}  // namespace

void FloatingCollectablePanel::OnCreate() {
    instance_ = this;
    _punchTweenID = Orv::UI::TweenIdOf(*this, "PunchTweenID");
}

void FloatingCollectablePanel::OnActivate() {
    subs_.Listen(FloatingCollectableEventManager::OnFloatingCollectableCollected,
                 [this](engine::Vector3 position, const std::function<void()>& onComplete) {
                     CreateFloatingMoney(position, Collectable_IMAGE_MOVEMENT_DURATION, 0.0f, onComplete);
                 });
}

engine::Canvas* FloatingCollectablePanel::canvas() {
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>();
    return canvas_.get();
}

void FloatingCollectablePanel::CreateFloatingMoney(engine::Vector3 worldPosition, float duration, float delay,
                                                   const std::function<void()>& onComplete) {
    engine::Transform* target = CollectableImageMoveTarget.get();
    PoolingSystem* pool = PoolingSystem::Instance();
    const engine::Canvas* c = canvas();
    // With no canvas above the panel, the world position is used unconverted.
    const engine::Vector3 start = c ? Orv::Utilities::WorldToUISpace(*c, worldPosition) : worldPosition;
    // A missing pool, a missing target and a pool that yields no image all end in the same null
    // and take the fallback below.
    engine::GameObject* image = pool && target ? pool->InstantiateAPS(IMAGE_POOL_ID, start) : nullptr;
    if (!image) {
        engine::Log::Error("FloatingCollectablePanel: no \"" + IMAGE_POOL_ID +
                           "\" image to fly; the pickup is credited at once");
        PunchMoneyImage();
        FloatingCollectableEventManager::OnFloatingCollectableArrived.Raise();
        RunGuarded(this, onComplete);
        return;
    }
    image->transform()->SetParent(target, true);
    // Local scale is relative to the parent, so it is set after the parenting, which could
    // otherwise change it.
    image->transform()->SetLocalScale(engine::Vector3::one());
    // Takes the first slot without an image: with 0 and 2 in use it picks 1, with 0 to 2 in use it
    // appends 3. The list never shrinks, so a slot number held by a tween stays valid.
    size_t slot = 0;
    while (slot < flights_.size() && flights_[slot].image) ++slot;
    if (slot == flights_.size()) flights_.emplace_back();
    Flight& flight = flights_[slot];
    flight.image = image;
    flight.panel = this;
    flight.action = onComplete;
    // The completion captures the index, not the Flight, because a later emplace_back may move the
    // list's elements.
    engine::Tween::Move(image->transform(), target->position(), duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([slot] { Land(slot); });
}

void FloatingCollectablePanel::Land(size_t slot) {
    // Taken out first: the action may send the next flight, which may take this slot.
    Flight& flight = flights_[slot];
    engine::GameObject* image = flight.image.get();
    engine::Ref<FloatingCollectablePanel> self = std::move(flight.panel);
    std::function<void()> action = std::move(flight.action);
    // Frees the slot before any outside code runs. The reference must not be used after this
    // point, since a new flight could reallocate the list.
    flight = Flight{};
    if (PoolingSystem* p = PoolingSystem::Instance(); p && image) p->DestroyAPS(image);
    // The panel may be gone by now; only the punch is skipped, and the event and action still run.
    if (self) self->PunchMoneyImage();
    FloatingCollectableEventManager::OnFloatingCollectableArrived.Raise();
    RunGuarded(self.get(), action);
}

void FloatingCollectablePanel::PunchMoneyImage() {
    engine::Transform* icon = MoneyImage.get();
    if (!icon) return;
    // Landings less than 0.2 seconds apart overlap, so the running punch is finished first.
    // Starting from a half-punched scale could leave the icon at the wrong size.
    engine::Tween::Complete(_punchTweenID);
    engine::Tween::PunchScale(icon, engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION, kPunchVibrato,
                              1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchTweenID);
}

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
