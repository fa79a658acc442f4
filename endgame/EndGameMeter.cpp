/*
 * Sends the meter to the mark of the given index and raises the payout from Arrived. The climb's
 * end and the missing-mark case both go there, so a gap in the scale cannot hold up the payout.
 */
#include "endgame/EndGameMeter.h"

#include "core/EventManager.h"
#include "engine/object/Transform.h"
#include "engine/settings/Log.h"
#include "engine/tween/Tween.h"

void EndGameMeter::OnCreate() {
    _moveTween = std::to_string(GetInstanceID()) + "MoveTweenID";
}

void EndGameMeter::OnDestroyed() {
    // The completion callback holds this object, so the tween has to end with it.
    engine::Tween::Kill(_moveTween);
}

void EndGameMeter::MoveTween(int multiplierIndex) {
    engine::Tween::Kill(_moveTween);
    if (multiplierIndex < 0 || static_cast<size_t>(multiplierIndex) >= MultiplierTransforms.size() ||
        !MultiplierTransforms[static_cast<size_t>(multiplierIndex)]) {
        engine::Log::Error("EndGameMeter: no mark for multiplier index " + std::to_string(multiplierIndex) +
                           "; paying out without the climb");
        Arrived(multiplierIndex);
        return;
    }
    const float y = MultiplierTransforms[static_cast<size_t>(multiplierIndex)]->position().y;
    // Time grows with the index: 7 climbs for 2.1 s and 0 takes no time.
    engine::Tween::MoveY(transform(), y, MOVE_DURATION * static_cast<float>(multiplierIndex))
        .SetEase(engine::Ease::OutSine)
        .SetId(_moveTween)
        .OnComplete([this, multiplierIndex] { Arrived(multiplierIndex); });
}

void EndGameMeter::Arrived(int multiplierIndex) {
    // Index 7 pays 21 units, 25 pays 75, and 0 still raises the event, with 0 units.
    EventManager::OnEndGameMoney.Raise(static_cast<int>(multiplierIndex * kUnitsPerStep),
                                       transform()->position());
}
