#pragma once
// Offers the coins earned while the app was closed. Before its first frame it shows the amount (two
// decimals, short form) and fades in, if the offline-income manager has one. Collect fades the panel out
// and pays the amount into the coin balance once: a second press during the fade out pays nothing.
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "ui/SampleFadePanelBase.h"

namespace Orv::OfflineIncomeSystemSamples {

class OfflineIncomePanel : public FadePanelBase {
  public:
    engine::Ref<engine::TextLabel> IncomeTextMesh;

    void Collect();
    bool isCollected() const { return collected_; }

    void BeforeFirstFrame() override;

  private:
    bool collected_ = false;
};

}  // namespace Orv::OfflineIncomeSystemSamples
