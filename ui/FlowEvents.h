#pragma once
// The game-flow events the panels and widgets listen to, by moment: scene loaded (scene controller),
// level start and finish (level manager), stage success and fail (game manager), touch count (input
// manager). Each adds `handler` to `subs` when that manager exists.
#include <functional>

#include "ui/Subscriptions.h"

namespace Orv::UI::FlowEvents {

void OnSceneLoaded(Subscriptions& subs, std::function<void()> handler);
void OnLevelStart(Subscriptions& subs, std::function<void()> handler);
void OnLevelFinish(Subscriptions& subs, std::function<void()> handler);
void OnStageSuccess(Subscriptions& subs, std::function<void()> handler);
void OnStageFail(Subscriptions& subs, std::function<void()> handler);
void OnTouch(Subscriptions& subs, std::function<void(int)> handler);

}  // namespace Orv::UI::FlowEvents
