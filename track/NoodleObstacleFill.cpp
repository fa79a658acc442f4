/*
 * Keeps the bottle's noodle level in step with the obstacle's events. A hit tweens the material's
 * level up to the current count; arrival at a machine tweens it down to zero and then raises
 * OnKilled, which starts the shrinking. Each tween first reads the level back from the material,
 * so it starts from what the player sees.
 */
#include "track/NoodleObstacleFill.h"

#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "track/NoodleObstacle.h"
#include "track/ObstacleEvents.h"

int NoodleObstacleFill::RopePos() {
    static const int id = engine::Material::PropertyId("_Rope_Pos");
    return id;
}

void NoodleObstacleFill::OnCreate() {
    const std::string id = std::to_string(GetInstanceID());
    _fillTweenID = id + "FillTweenID";
    _unfillTweenID = id + "UnFillTweenID";
}

void NoodleObstacleFill::OnActivate() {
    // Its own material now, while the level loads, rather than at the first hit in play.
    if (Renderer) Renderer->material();
    if (!Events) return;
    subs_.Listen(Events->OnInteractedWithProjectile, this, &NoodleObstacleFill::FillTween);
    subs_.Listen(Events->OnArrivalToMachine, this, &NoodleObstacleFill::UnFillTween);
}

void NoodleObstacleFill::OnDestroyed() {
    // Both tweens write into members of this component and call back into it, so they must end
    // before it goes.
    engine::Tween::Kill(_fillTweenID);
    engine::Tween::Kill(_unfillTweenID);
}

void NoodleObstacleFill::FillTween() {
    if (!Renderer) return;
    fillMaterial_ = Renderer->material();
    fillLevel_ = fillMaterial_->GetFloat(RopePos());
    // The level is the share of FULL_COUNT: 3 hits give 3 / 10 = 0.3. Without a Noodle the target
    // is 0.
    const float target = engine::InverseLerp(0.0f, static_cast<float>(FULL_COUNT),
                                             static_cast<float>(Noodle ? Noodle->Value() : 0));
    engine::Tween::Kill(_fillTweenID);
    engine::Tween::To(this, &fillLevel_, target, FILL_DURATION).SetId(_fillTweenID).OnUpdate([this] {
        fillMaterial_->SetFloat(RopePos(), fillLevel_);
        Renderer->SetMaterial(fillMaterial_);
    });
}

void NoodleObstacleFill::UnFillTween() {
    if (!Renderer) {
        // With nothing to empty, the end is announced at once, so that the obstacle still shrinks
        // and leaves the conveyor's count.
        if (Events) Events->OnKilled.Raise();
        return;
    }
    unfillMaterial_ = Renderer->material();
    unfillLevel_ = unfillMaterial_->GetFloat(RopePos());
    engine::Tween::Kill(_unfillTweenID);
    engine::Tween::To(this, &unfillLevel_, 0.0f, UNFILL_DURATION)
        .SetId(_unfillTweenID)
        .OnUpdate([this] {
            unfillMaterial_->SetFloat(RopePos(), unfillLevel_);
            Renderer->SetMaterial(unfillMaterial_);
        })
        .OnComplete([this] { Events->OnKilled.Raise(); });
}
