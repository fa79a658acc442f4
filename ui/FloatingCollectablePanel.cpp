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
                 [this](engine::Vector3 position, std::function<void()> onComplete) {
                     CreateFloatingMoney(position, Collectable_IMAGE_MOVEMENT_DURATION, 0.0f,
                                         std::move(onComplete));
                 });
}

engine::Canvas* FloatingCollectablePanel::canvas() {
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>();
    return canvas_.get();
}

void FloatingCollectablePanel::CreateFloatingMoney(engine::Vector3 worldPosition, float duration, float delay,
                                                   std::function<void()> onComplete) {
    engine::Transform* target = CollectableImageMoveTarget.get();
    PoolingSystem* pool = PoolingSystem::Instance();
    const engine::Canvas* c = canvas();
    const engine::Vector3 start = c ? Orv::Utilities::WorldToUISpace(*c, worldPosition) : worldPosition;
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
    image->transform()->SetLocalScale(engine::Vector3::one());
    engine::Ref<engine::GameObject> imageRef(image);
    engine::Ref<FloatingCollectablePanel> self(this);
    engine::Tween::Move(image->transform(), target->position(), duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([imageRef, self, onComplete = std::move(onComplete)] {
            if (PoolingSystem* p = PoolingSystem::Instance(); p && imageRef) p->DestroyAPS(imageRef.get());
            if (self) self->PunchMoneyImage();
            FloatingCollectableEventManager::OnFloatingCollectableArrived.Raise();
            RunGuarded(self.get(), onComplete);
        });
}

void FloatingCollectablePanel::PunchMoneyImage() {
    engine::Transform* icon = MoneyImage.get();
    if (!icon) return;
    engine::Tween::Complete(_punchTweenID);
    engine::Tween::PunchScale(icon, engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION, kPunchVibrato,
                              1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchTweenID);
}

}  // namespace Orv::CollectableSystem::FloatingCollectableSystem
