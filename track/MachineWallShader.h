#pragma once
// Holes in a machine wall's hole shader: every projectile that passes punches a small short-lived one, and
// the gun passing tears a large one, after which the wall makes no more.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {
class MeshRenderer;
}

class MachineWallShader : public engine::Component {
  public:
    enum class HoleKind { Projectile, Gun };
    struct HoleLook {
        float outerRadius;   // "_OutterRadious"
        float circleSize;    // "_CircleSize"
        float stepDuration;  // seconds to open, and again to close
    };
    static constexpr HoleLook PROJECTILE_HOLE{0.3f, 1.5f, 0.3f};
    static constexpr HoleLook GUN_HOLE{1.3f, 2.5f, 0.5f};
    static constexpr float HOLE_SHIFT = 4.3f;  // the shader's x shift, per unit of the wall's x scale

    // Property ids of the hole shader.
    static int HitPointVector();
    static int Slider();
    static int OuterRadius();
    static int CircleSize();

    engine::MeshRenderer* Renderer = nullptr;  // set by the template

    // The hole centre for a contact at world point `c`.
    engine::Vector3 HolePosition(engine::Vector3 c) const;
    // The x divisor of the hole space: 1 + 2 s.x for an x scale s.x in 0..1.
    float HoleDivisor() const;
    bool didPlayerInteract() const { return _didPlayerInteracted; }

    void OnCreate() override;
    void OnActivate() override;
    void OnTriggerEntered(engine::Collider* other) override;
    void OnDestroyed() override;

  private:
    void WallHolePosition(engine::Vector3 centre, HoleKind kind);
    void WallHoleTween(HoleKind kind);
    void WriteSlider();

    bool _didPlayerInteracted = false;
    std::string _wallHoleTweenID;
    float slider_ = 0.0f;  // what the hole tweens move
};
