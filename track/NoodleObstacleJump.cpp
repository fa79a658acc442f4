/*
 * Answers OnInteractedWithEndGame by hanging the obstacle under the end-game head and hopping it
 * in.
 */
#include "track/NoodleObstacleJump.h"

#include "endgame/EndGameHead.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/NoodleObstacle.h"
#include "track/ObstacleEvents.h"

void NoodleObstacleJump::OnActivate() {
    if (Events) subs_.Listen(Events->OnInteractedWithEndGame, this, &NoodleObstacleJump::JumpTween);
}

void NoodleObstacleJump::JumpTween() {
    engine::Transform* head = EndGameHead::Instance()->transform();
    transform()->SetParent(nullptr, true);
    transform()->SetParent(head, true);
    // The target is in the head's local space, so the hop still lands right if the head moves.
    engine::Tween::LocalJump(transform(), {0, 0, 1}, JUMP_POWER, 1, JUMP_DURATION).OnComplete([this] {
        // Looked up again after the hop; if the head is gone, OnKilled is still raised.
        if (EndGameHead* eater = EndGameHead::Instance())
            eater->EatNoodleBottle(Noodle ? Noodle->Value() : 0);
        Events->OnKilled.Raise();
    });
}
