/*
 * Sets up the walls of the active groups, then adds up delivered noodle values, hands the running
 * score to those walls and stretches the strand to match. Settings has to run before the first
 * delivery, because the thresholds and _totalScore come from it.
 */
#include "track/MachineController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/MachineEvents.h"
#include "track/MachineNoodleWall.h"

void MachineController::OnCreate() {
    _stretchNoodleWall = std::to_string(GetInstanceID()) + "StretchNoodleWallTweenID";
}

void MachineController::OnDestroyed() {
    engine::Tween::Kill(_stretchNoodleWall);
}

void MachineController::Settings() {
    for (WallSettings& group : WallsSettings) {
        for (MachineNoodleWall* wall : group.Walls)
            if (wall) wall->gameObject()->SetActive(group.IsActive);
        if (!group.IsActive) continue;
        for (size_t j = 0; j < group.Walls.size(); ++j) {
            // Read even when the wall pointer is null, so a null entry still needs its index and
            // score.
            const int index = group.Index.at(j);
            const int score = group.Score.at(j);
            if (group.Walls[j]) group.Walls[j]->Settings(index, score);
            // Overwritten, not summed: thresholds 5, 10 and 20 leave 20.
            _totalScore = score;
        }
    }
}

void MachineController::AddNoodle(int noodleValue) {
    _currentScore += noodleValue;
    for (WallSettings& group : WallsSettings) {
        if (!group.IsActive) continue;
        for (MachineNoodleWall* wall : group.Walls)
            if (wall) wall->OnMachineScoreUpdated(_currentScore);
    }
    StretchWall();
    if (Events) Events->OnNoodleAdded.Raise();
}

void MachineController::StretchWall() {
    // The old stretch stops where it is and the new one carries on from that width.
    engine::Tween::Kill(_stretchNoodleWall);
    if (!NoodleWall) return;
    // With a total of 20, a score of 5 gives an x scale of 0.25.
    const float target =
        engine::InverseLerp(0.0f, static_cast<float>(_totalScore), static_cast<float>(_currentScore));
    engine::Tween::ScaleX(NoodleWall->transform(), target, STRETCH_DURATION).SetId(_stretchNoodleWall);
}
