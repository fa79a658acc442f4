/*
 * Animates a pickup's graphic through tweens kept under per-instance ids. The bob starts before
 * the first frame, while the pop-up and the shrink answer the hub's events. KillTweens ends all
 * three ids, either when the shrink completes or when the component is destroyed.
 */
#include "endgame/MoneyTweens.h"

#include "endgame/MoneyEvents.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

using engine::Tween;
using engine::Vector3;

void MoneyTweens::OnCreate() {
    const std::string id = std::to_string(GetInstanceID());
    _idleLoopTweenID = id + "IdleLoopTweenID";
    _scaleDownTweenID = id + "ScaleDownTweenID";
    _initializedTweenID = id + "InitializedTweenID";
}

void MoneyTweens::OnActivate() {
    if (!Events) return;
    subs_.Listen(Events->OnInitialized, this, &MoneyTweens::InitializedTween);
    subs_.Listen(Events->OnParentChanged, this, &MoneyTweens::OnCollected);
}

void MoneyTweens::BeforeFirstFrame() {
    // Loops without end, so it runs until KillTweens stops it by id.
    if (engine::Transform* graphic = Graphic.get())
        Tween::LocalMoveY(graphic, IDLE_LOOP_OFFSET, IDLE_LOOP_DURATION)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(_idleLoopTweenID);
}

void MoneyTweens::InitializedTween() {
    engine::Transform* graphic = Graphic.get();
    if (!graphic) return;
    // The scale must be zero before the tween starts, so the graphic grows from nothing to 0.75.
    graphic->SetLocalScale(Vector3::zero());
    Tween::Scale(graphic, kInitializedScale, INITIALIZED_DURATION)
        .SetEase(engine::Ease::OutBounce)
        .SetId(_initializedTweenID);
}

void MoneyTweens::OnCollected(engine::Transform* newParent) {
    engine::Transform* graphic = Graphic.get();
    if (!graphic) return;
    graphic->SetParent(newParent, true);
    // The local target of zero is the new parent's origin, so the graphic follows the runner even
    // while the runner moves. It lasts the same 0.3 s as the shrink.
    Tween::LocalMove(graphic, Vector3::zero(), SCALE_DOWN_DURATION).SetEase(engine::Ease::Linear);
    Tween::Scale(graphic, Vector3::zero(), SCALE_DOWN_DURATION)
        .SetEase(engine::Ease::InBack)
        .SetId(_scaleDownTweenID)
        // Destroying this component kills the shrink, so its completion never outlives it.
        .OnComplete([this] { KillTweens(); });
}

// Ids whose tween never started or has already ended are passed as well, since a pickup may never
// have been dropped or taken.
void MoneyTweens::KillTweens() const {
    Tween::Kill(_idleLoopTweenID);
    Tween::Kill(_scaleDownTweenID);
    Tween::Kill(_initializedTweenID);
}
