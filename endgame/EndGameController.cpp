/*
 * Moves the head a little towards the runner after each update, and turns the eat count into the
 * end-game result when the turn is announced. One multiplier index feeds both strands and meter,
 * so the two agree.
 */
#include "endgame/EndGameController.h"

#include "core/EventManager.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameMeter.h"
#include "endgame/EndGameNoodle.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

int EndGameController::MultiplierIndex(int eatCount) {
    // Whole division: 4 eaten gives 0, 37 gives 7, and 130 gives 26, held at 25.
    return engine::Clamp(eatCount / kNoodlesPerIndex, 0, kMaxMultiplierIndex);
}

engine::Vector3 EndGameController::FollowStep(engine::Vector3 head, float characterX, float deltaTime) {
    const engine::Vector3 target{engine::Clamp(characterX, -kFollowLimit, kFollowLimit), head.y, head.z};
    // With the head at 0, the runner at 3 and a 0.1 s frame, the target is 1 and the head moves to
    // 0.075. The clamp keeps a very long frame from overshooting.
    return engine::Vector3::Lerp(head, target, engine::Clamp01(FOLLOW_SPEED * deltaTime));
}

void EndGameController::OnActivate() {
    subs_.Listen(EventManager::OnEndGameRotateCompleted, this, &EndGameController::EndGameSetup);
}

void EndGameController::HeadFollow() {
    engine::Transform* character = Character.get();
    if (!Head || !character) return;
    engine::Transform* head = Head->transform();
    head->SetPosition(FollowStep(head->position(), character->position().x, world().time().deltaTime()));
}

void EndGameController::EndGameSetup() {
    if (!Head) return;
    const int multiplierIndex = MultiplierIndex(Head->EatCount());
    // Index 7 passes 3 and 7 here.
    if (Noodle) Noodle->SetNoodleCount(multiplierIndex / 2, multiplierIndex);
    if (Meter) Meter->MoveTween(multiplierIndex);
}
