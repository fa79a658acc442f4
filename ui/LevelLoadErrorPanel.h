#pragma once
// A short note on screen when a level scene could not be built: its name and, smaller, the file name, the
// place and the reason, shown above the loading curtain for kShowSeconds while the game moves on.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class LevelLoadErrorPanel : public OrvPanel {
  public:
    static constexpr float kShowSeconds = 4.0f;  // game time
    static constexpr size_t kMaxDetailLength = 90;

    engine::Ref<engine::TextLabel> TitleText;
    engine::Ref<engine::TextLabel> DetailText;

    // The error as the player reads it: the folders of the file left out, cut to kMaxDetailLength.
    static std::string ShortDetail(const std::string& error);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void Update() override;

  private:
    void Show(const std::string& scene, const std::string& error);

    float hideAt_ = -1.0f;
    engine::Subscriptions subs_;
};

}  // namespace Orv::UI
