#pragma once
// The company logo screen at boot. Before its first frame it shows itself and the logo panel that matches
// the app's company name (case-sensitive, in the order Ostrel, Morvic, Sundral; the first match wins, no
// match shows none). It hides on the first scene loaded; a logo inside its canvas group goes with it.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class InitializePanel : public OrvPanel {
  public:
    engine::Ref<OrvPanel> OstrelPanel;
    engine::Ref<OrvPanel> MorvicPanel;
    engine::Ref<OrvPanel> SundralPanel;

    // The logo panel for a company name, or nullptr.
    OrvPanel* LogoPanelFor(const std::string& companyName) const;

    void BeforeFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Subscriptions subs_;
};

}  // namespace Orv::UI
