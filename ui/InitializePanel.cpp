/*
 * Picks a logo from the company name and shows it with this panel before the first frame, then
 * waits for a scene load to hide itself.
 */
#include "ui/InitializePanel.h"

#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/settings/App.h"

namespace Orv::UI {

// Matches the text anywhere in the name. A match whose panel is unset returns null without trying
// the later names.
OrvPanel* InitializePanel::LogoPanelFor(const std::string& name) const {
    if (name.find("Ostrel") != std::string::npos) return OstrelPanel.get();
    if (name.find("Morvic") != std::string::npos) return MorvicPanel.get();
    if (name.find("Sundral") != std::string::npos) return SundralPanel.get();
    return nullptr;
}

void InitializePanel::BeforeFirstFrame() {
    ShowPanel();
    if (OrvPanel* logo = LogoPanelFor(engine::App::companyName())) logo->ShowPanel();
}

void InitializePanel::OnActivate() {
    if (ManagersLoaded())
        subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { HidePanel(); });
}

}  // namespace Orv::UI
