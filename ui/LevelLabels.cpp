/*
 * Writes the text of three kinds of HUD label, each found on the component's own object. The level
 * number is kept in the settings: stage success raises it, and a scene load reads it back into the
 * label. The timer starts and stops one routine from level events, and shares startTime and
 * timePassed with that routine. Event handlers are added on activation, only while the managers
 * are loaded, and cleared on deactivation.
 */
#include "ui/LevelLabels.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/math/SaturatingAdd.h"
#include "engine/object/GameObject.h"
#include "engine/settings/App.h"
#include "engine/time/Time.h"

namespace Orv::UI {

using Orv::Utilities::PlayerPrefKeys;

std::string WholeSecondsText(float seconds) {
    // std::to_string on a float would print decimals (13 as "13.000000"), so the rounded value
    // goes through an integer type first.
    return std::to_string(static_cast<long long>(std::round(seconds)));
}

engine::TextLabel* LevelTextController::LevelDisplayText() {
    // Looked up again whenever the cached reference reads empty; the result is null if the object
    // has no label, so callers check it.
    if (!levelDisplayText_) levelDisplayText_ = GetComponent<engine::TextLabel>();
    return levelDisplayText_.get();
}

void LevelTextController::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded,
                 [this] { SetFakeLevelText(); });
    subs_.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, [this] { SetFakeLevel(); });
}

void LevelTextController::SetFakeLevelText() {
    if (engine::TextLabel* label = LevelDisplayText())
        label->SetText(kPrefix + std::to_string(engine::Settings::GetInt(PlayerPrefKeys::FakeLevel, 1)));
}

void LevelTextController::SetFakeLevel() {
    // A missing key reads as 1, so the first success stores 2. The label is left alone here and
    // keeps the finished level's number.
    engine::Settings::SetInt(
        PlayerPrefKeys::FakeLevel,
        engine::SaturatingAdd(engine::Settings::GetInt(PlayerPrefKeys::FakeLevel, 1), 1));
}

engine::TextLabel* LevelTimeCounter::counterText() {
    if (!counterText_) counterText_ = GetComponent<engine::TextLabel>();
    return counterText_.get();
}

void LevelTimeCounter::OnCreate() {
    counting_ = Counting();
}

void LevelTimeCounter::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] {
        if (engine::TextLabel* label = counterText()) label->SetText("Not Started");
    });
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, [this] { StartCounting(); });
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, [this] { StopCounting(); });
}

void LevelTimeCounter::StartCounting() {
    // Must come before the routine resumes: Counting sets startTime only on its first run, and
    // later starts continue after its co_await. Without this the second level would also count the
    // time since the first one began.
    startTime = engine::Time::time();
    StartRoutine(counting_);
}

void LevelTimeCounter::StopCounting() {
    StopRoutine(counting_);
    // Shows the value of the last counted frame, so the text has to be written before timePassed
    // is cleared below.
    if (engine::TextLabel* label = counterText())
        label->SetText("LevelFinished: " + WholeSecondsText(timePassed));
    timePassed = 0.0f;
}

engine::Routine LevelTimeCounter::Counting() {
    timePassed = 0.0f;
    startTime = engine::Time::time();
    for (;;) {
        // Start minus now is negative, hence fabs: 10.0 - 22.7 gives 12.7, shown as "13".
        timePassed = std::fabs(startTime - engine::Time::time());
        if (engine::TextLabel* label = counterText())
            label->SetText("Play Time: " + WholeSecondsText(timePassed));
        // The loop has no exit of its own; StopRoutine in StopCounting suspends it here.
        co_await engine::NextFrame{};
    }
}

void GameTitleTextController::BeforeFirstFrame() {
    if (auto* label = GetComponent<engine::TextLabel>()) label->SetText(engine::App::productName());
}

}  // namespace Orv::UI
