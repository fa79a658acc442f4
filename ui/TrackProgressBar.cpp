/*
 * Fills a bar from the runner's position on its spline. Each scene load finds the runner and
 * records its starting percent, and Update then turns the current percent into a fill amount.
 */
#include "ui/TrackProgressBar.h"

#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "runner/SplineCharacter.h"

void TrackProgressBar::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { FindRunner(); });
}

void TrackProgressBar::FindRunner() {
    auto* runner = world().FindComponent<Orv::SplineMovementSystem::SplineCharacter>();
    follower_ = runner ? runner->GetComponent<engine::SplineFollower>() : nullptr;
    startPercent_ = follower_ ? follower_->percent() : 0.0;
    // Refreshes at once so the bar drops the previous level's fill.
    Update();
}

float TrackProgressBar::Progress() const {
    const engine::SplineFollower* follower = follower_.get();
    // A start at 1 leaves no track to cover and would divide by zero below.
    if (!follower || startPercent_ >= 1.0) return 0.0f;
    // From a start of 0.2, a percent of 0.6 gives 0.4 / 0.8 = 0.5; positions behind the start
    // clamp to 0.
    return engine::Clamp01(static_cast<float>((follower->percent() - startPercent_) / (1.0 - startPercent_)));
}

void TrackProgressBar::Update() {
    if (engine::Image* fill = Fill.get()) fill->SetFillAmount(Progress());
}
