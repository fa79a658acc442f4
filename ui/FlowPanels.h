#pragma once
// The panels of one play-through that only answer flow events with show and hide (immediate, or handed to
// an animation when the object has one).
//   GameStartPanel, TutorialPanel: shown on scene loaded, hidden on level start.
//   InGamePanel: shown on level start, hidden on level finish, stage success and stage fail.
//   BlockInputPanel: hidden on scene loaded, shown on stage success and fail, so touches between the end
//   of a stage and the next level land on it and not on the game.
#include "engine/event/Subscriptions.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class FlowPanel : public OrvPanel {
  public:
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  protected:
    virtual void Subscribe(engine::Subscriptions& subs) = 0;

  private:
    engine::Subscriptions subs_;
};

class GameStartPanel : public FlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

class TutorialPanel : public FlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

class InGamePanel : public FlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

class BlockInputPanel : public FlowPanel {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

}  // namespace Orv::UI
