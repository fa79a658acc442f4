#pragma once
// The wall-hole bench: the same hole effect as a machine wall's, for whatever marked with TextBox enters it,
// every time, with one-second steps and the contact and centre written to the log.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {
class MeshRenderer;
}

class Test : public engine::Component {
  public:
    static constexpr float STEP_DURATION = 1.0f;
    static constexpr float HOLE_SHIFT = 1.3f;
    static constexpr float HOLE_DIVISOR = 3.0f;

    static int HitPointVector();
    static int Slider();

    engine::MeshRenderer* Renderer = nullptr;  // set by the bench

    engine::Vector3 HolePosition(engine::Vector3 c) const;

    void OnCreate() override;
    void OnTriggerEntered(engine::Collider* other) override;
    void OnDestroyed() override;

  private:
    void WallHole(engine::Vector3 centre);
    void WriteSlider(float value);

    std::string _wallHoleTweenID;
};
