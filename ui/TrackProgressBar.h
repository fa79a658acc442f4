#pragma once
// The HUD's thin bar of how far the gun is along the track: its fill runs from 0 at the level's start
// point to 1 at the track's end, following the runner found when the level scene is loaded.
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Image.h"

class TrackProgressBar : public engine::Component {
  public:
    engine::Ref<engine::Image> Fill;  // a filled image, set by the scene builder

    // 0 to 1; 0 while no runner is known.
    float Progress() const;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void Update() override;

  private:
    void FindRunner();

    engine::Ref<engine::SplineFollower> follower_;
    double startPercent_ = 0.0;
    engine::Subscriptions subs_;
};
