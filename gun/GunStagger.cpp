/*
 * Punches the graphic's rotation on each obstacle event, under a tween id built from the instance
 * id so that it can be ended by name.
 */
#include "gun/GunStagger.h"

#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "gun/GunEvents.h"

void GunStagger::OnCreate() {
    _staggerPunchTweenID = std::to_string(GetInstanceID()) + "StaggerPunchTweenID";
}

void GunStagger::OnActivate() {
    if (Events) subs_.Listen(Events->OnInteractedWithObstacle, this, &GunStagger::Stagger);
}

void GunStagger::OnDeactivate() {
    subs_.Clear();
}

void GunStagger::OnDestroyed() {
    engine::Tween::Kill(_staggerPunchTweenID);
}

void GunStagger::Stagger() {
    // Finishing a punch still in progress brings the graphic back to rest, so a quick second hit
    // does not start from a tilted pose.
    engine::Tween::Complete(_staggerPunchTweenID);
    const int draw = engine::Random::Range(0, 2);
    if (!Graphic) return;
    // A draw of 0 gives z = 5, any other z = -5; x and y do not vary.
    const engine::Vector3 punch{5.0f, 5.0f, draw == 0 ? 5.0f : -5.0f};
    engine::Tween::PunchRotation(Graphic->transform(), punch, STAGGER_PUNCH_DURATION, 10, 1.0f)
        .SetId(_staggerPunchTweenID);
}
