#pragma once
// The machine's noodle tube fills ("_Rope_Pos" to 1) at a delivery; later ones start from full.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class MachineEvents;
namespace engine {
class MeshRenderer;
}

class MachineVisuals : public engine::Component {
  public:
    static constexpr float FILL_DURATION = 1.0f;

    // The engine's id of "_Rope_Pos".
    static int RopePos();

    // Set by the template.
    MachineEvents* Events = nullptr;
    engine::MeshRenderer* MeshRenderer = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void FillMachine();
    void WriteFill();

    std::string _fillTweenID;
    float fill_ = 0.0f;  // what the fill tween moves
    engine::Subscriptions subs_;
};
