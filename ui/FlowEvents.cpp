/*
 * Maps each moment of play to the manager event that signals it, so callers need not know which
 * manager raises what. Each function looks up its manager at the time of the call and hands the
 * handler to the caller's Subscriptions, which then controls how long it listens.
 */
#include "ui/FlowEvents.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "services/InputManager.h"

namespace Orv::UI::FlowEvents {

void OnSceneLoaded(Subscriptions& subs, std::function<void()> handler) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, std::move(handler));
}
void OnLevelStart(Subscriptions& subs, std::function<void()> handler) {
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, std::move(handler));
}
// Carries no result; a caller that needs to tell a win from a loss listens to the two stage events
// instead.
void OnLevelFinish(Subscriptions& subs, std::function<void()> handler) {
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, std::move(handler));
}
void OnStageSuccess(Subscriptions& subs, std::function<void()> handler) {
    subs.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, std::move(handler));
}
void OnStageFail(Subscriptions& subs, std::function<void()> handler) {
    subs.Listen(GameManager::Instance(), &GameManager::OnStageFail, std::move(handler));
}
// The handler receives the count itself and must do its own comparison.
void OnTouch(Subscriptions& subs, std::function<void(int)> handler) {
    using Orv::Core::InputManager;
    subs.Listen(InputManager::Instance(), &InputManager::OnTouch, std::move(handler));
}

}  // namespace Orv::UI::FlowEvents
