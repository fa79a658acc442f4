/*
 * Puts the obstacle on the platform whose transform OnPlatform carries.
 */
#include "track/NoodleObstaclePlatform.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/MachinePlatformCreator.h"
#include "track/ObstacleEvents.h"

void NoodleObstaclePlatform::OnActivate() {
    if (Events) subs_.Listen(Events->OnPlatform, this, &NoodleObstaclePlatform::MoveToPlatform);
}

void NoodleObstaclePlatform::MoveToPlatform(engine::Transform* platform) {
    MachinePlatformCreator::Instance()->UpdatePlatformOnNoodleCount(1);
    // Parenting comes before the move: local zero is then the platform's own origin, and the slide
    // follows it as it travels.
    transform()->SetParent(platform, true);
    engine::Tween::LocalMove(transform(), engine::Vector3::zero(), MOVE_DURATION);
}
