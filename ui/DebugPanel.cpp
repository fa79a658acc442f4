/*
 * Two inputs, a touch-count event and a key polled per frame, lead to the same toggle. The button
 * handlers pass straight to a manager and do nothing when it is absent. Time scale changes all go
 * through SetTimeScale, which keeps the label current.
 */
#include "ui/DebugPanel.h"

#include <charconv>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "services/InputManager.h"

namespace Orv::UI {

std::string FloatText(float value) {
    // The shortest text of a float, such as "1.1754944e-38", fits easily in 32 characters.
    // to_chars writes no terminator, so the string is built from the start and end pointers.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void DebugPanel::OnActivate() {
    if (ManagersLoaded())
        subs_.Listen(Orv::Core::InputManager::Instance(), &Orv::Core::InputManager::OnTouch,
                     [this](int count) { ToogleOnCount(count); });
}

void DebugPanel::Update() {
    // Polled outside the managers check, so the key works even when the touch listener was not
    // added.
    if (world().input().GetKeyDown(kToggleKey)) TogglePanel();
}

void DebugPanel::ToogleOnCount(int value) {
    // The count must match exactly: a report of 4 does not toggle.
    if (value == kToggleTouchCount) TogglePanel();
}

void DebugPanel::LoadNextLevel() {
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadNextLevel();
}

void DebugPanel::LoadPreviousLevel() {
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadPreviousLevel();
}

void DebugPanel::RestartLevel() {
    if (LevelManager* levels = LevelManager::Instance()) levels->ReloadLevel();
}

void DebugPanel::CompilateStage(bool value) {
    if (GameManager* game = GameManager::Instance()) game->CompeleteStage(value);
}

void DebugPanel::SetTimeScale(float value) {
    engine::Time::SetTimeScale(value);
    RefreshTimeScaleText();
}

void DebugPanel::IncreaseTimeScale() {
    // The step starts from the scale the engine reports, so 1 leads to a request for 1.5.
    SetTimeScale(engine::Time::timeScale() + kTimeScaleStep);
}
void DebugPanel::DecreaseTimeScale() {
    SetTimeScale(engine::Time::timeScale() - kTimeScaleStep);
}
void DebugPanel::ResetTime() {
    SetTimeScale(1.0f);
}

void DebugPanel::RefreshTimeScaleText() {
    if (engine::TextLabel* label = TimeScaleText.get()) label->SetText(FloatText(engine::Time::timeScale()));
}

}  // namespace Orv::UI
