#pragma once
// Shows one of up to five gun models: the graphic index from the machine walls picks it, and from the
// level start on every model but the last plays its shoot animation.
#include <string>
#include <vector>

#include "engine/event/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "gun/GunSetup.h"

class GunEvents;

class GunVisuals : public engine::Component {
  public:
    static constexpr int MAX_INDEX = 4;

    // Set by the template.
    GunEvents* Events = nullptr;
    engine::Color StaggerColor = engine::Color::white();
    std::vector<GunSetup> GunSetups;

    int currentGraphicIndex() const { return _currentGraphicIndex; }
    void ChangeGraphicTo(int index);
    // Flashes the current model's hand in StaggerColor, there and back twice.
    void HandColorChange();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

  private:
    void LevelStart();

    bool _didLevelStart = false;
    int _currentGraphicIndex = 0;
    std::string _handColorChangeTween;
    engine::Subscriptions subs_;
};
