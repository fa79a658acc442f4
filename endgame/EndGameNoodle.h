#pragma once
// The noodle strands that stretch out of the head with the multiplier: k / 2 of them (one at least, six
// at most) grow to 0.13 + 0.032 k of their length over 0.3 k seconds, in step with the meter.
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class EndGameNoodle : public engine::Component {
  public:
    static constexpr float STRETCH_DURATION = 0.3f;  // seconds per index step
    static constexpr float STRETCH_RATE = 0.032f;    // length per index step
    static constexpr float kBaseStretch = 0.13f;
    static constexpr int kMinStrands = 1;
    static constexpr int kMaxStrands = 6;
    static inline const int RopePos = engine::Material::PropertyId("_Rope_Pos");

    // Set by the template: the strands, inactive until chosen (six).
    std::vector<engine::GameObject*> Noodles;
    // The chosen strands' renderers, filled as they are chosen.
    std::vector<engine::MeshRenderer*> NoodleMeshRenderers;

    // Once per level, with k / 2 and k: a second call would stretch the chosen strands again.
    void SetNoodleCount(int count, int multiplierIndex);

    void OnActivate() override;

  private:
    void NoodleStretch(int multiplierIndex);
};
