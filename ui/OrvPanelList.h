#pragma once
// The panel ids and the registry of live panels. Every panel registers under its PanelID on creation; a
// later panel with the same id replaces the earlier entry. Entries read empty once their panel is gone.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace Orv::UI {

class OrvPanel;

struct OrvPanelList {
    static inline const std::string JoysticPanel = "JoysticPanel";
    static inline const std::string GameStartPanel = "GameStartPanel";
    static inline const std::string InGamePanel = "InGamePanel";
    static inline const std::string TutorialPanel = "TutorialPanel";
    static inline const std::string EffectPanel = "EffectPanel";
    static inline const std::string LevelLoadingPanel = "LevelLoadingPanel";
    static inline const std::string BlockInputPanel = "BlockInputPanel";
    static inline const std::string DebugPanel = "DebugPanel";
    static inline const std::string InitializePanel = "InitializePanel";
    static inline const std::string SkinPanel = "SkinPanel";
    static inline const std::string AchivementPanel = "AchivementPanel";

    // "None", then the eleven ids in order; a fresh copy on every call.
    static std::vector<std::string> PanelIDs();
    static std::map<std::string, engine::Ref<OrvPanel>>& OrvPanels();

  private:
    static const std::vector<std::string>& panelIDs();
};

}  // namespace Orv::UI
