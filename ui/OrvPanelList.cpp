/*
 * Holds the id list and the panel registry as function-local statics, each built on its first call
 * and shared by later calls.
 */
#include "ui/OrvPanelList.h"

#include "ui/OrvPanel.h"

namespace Orv::UI {

const std::vector<std::string>& OrvPanelList::panelIDs() {
    static const std::vector<std::string> ids{
        "None",        JoysticPanel,    GameStartPanel,    InGamePanel,
        TutorialPanel, EffectPanel,     LevelLoadingPanel, BlockInputPanel,
        DebugPanel,    InitializePanel, SkinPanel,         AchivementPanel};
    return ids;
}

std::vector<std::string> OrvPanelList::PanelIDs() {
    return panelIDs();
}

std::map<std::string, engine::Ref<OrvPanel>>& OrvPanelList::OrvPanels() {
    // Handed out by reference because OrvPanel::OnCreate writes its entry straight into this map.
    static std::map<std::string, engine::Ref<OrvPanel>> panels;
    return panels;
}

}  // namespace Orv::UI
