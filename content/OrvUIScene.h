#pragma once
// The "OrvUI" scene: the event system and one overlay canvas (scaled from a 1080x1920 portrait reference so
// that the whole reference rect fits any screen: a landscape window or a tall phone keeps the layout and
// gains room at the sides or ends) holding every panel of the game, bottom to top:
//   TopBar (level label, CustomCoinPanel with the coin counter and its money icon), GameStartPanel,
//   TutorialPanel (drag hint), CustomIdleUpgradePanel (three upgrade buttons), InGamePanel (restart
//   button), CustomInGamePanel (play time), FloatingCollectablePanel (the flight target), BlockInputPanel,
//   SuccessPanel (next), FailPanel (retry), OfflineIncomePanel (collect), DebugPanel, LevelLoadingPanel
//   (black and cutout knobs), InitializePanel (the three company logo screens).
// Every panel starts hidden; nothing in the middle of the start screen catches a press, so the first
// press there starts the level. Colours, sprite names, sizes, texts and alpha all live in the components.
#include <vector>

#include "services/SourceObjects.h"

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kFloatingMoneyImageTemplate = "FloatingMoneyImage";

// Builds the scene's objects in the active scene; returns the root ("OrvUI").
engine::GameObject* BuildOrvUI();
// The pool entries the UI needs in the boot scene's pool: "FloatingMoneyImage".
std::vector<Orv::SourceObjects> UiPools();

}  // namespace content
