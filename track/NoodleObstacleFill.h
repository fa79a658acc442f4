#pragma once
// The noodle level inside the bottle ("_Rope_Pos", 0 empty to 1 full at FULL_COUNT hits): it rises towards
// the count on every hit and empties into the machine before the bottle shrinks away.
#include <memory>
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class NoodleObstacle;
class ObstacleEvents;
namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class NoodleObstacleFill : public engine::Component {
  public:
    static constexpr float FILL_DURATION = 0.5f;
    static constexpr float UNFILL_DURATION = 0.5f;
    static constexpr int FULL_COUNT = 10;

    // The engine's id of "_Rope_Pos".
    static int RopePos();

    // Set by the template.
    NoodleObstacle* Noodle = nullptr;
    ObstacleEvents* Events = nullptr;
    engine::MeshRenderer* Renderer = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void FillTween();
    void UnFillTween();

    std::string _fillTweenID;
    std::string _unfillTweenID;
    float fillLevel_ = 0.0f;    // what the fill tween moves
    float unfillLevel_ = 0.0f;  // what the empty tween moves
    // The materials the two tweens write, held here so that their callbacks capture only this component
    // and fit in a callback without a heap allocation.
    std::shared_ptr<engine::Material> fillMaterial_;
    std::shared_ptr<engine::Material> unfillMaterial_;
    engine::Subscriptions subs_;
};
