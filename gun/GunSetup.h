#pragma once
// One gun model: its root, its animation state machine and the renderer of the hand that holds it.
#include "engine/render/MeshRenderer.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

enum class GunAnimationState { Idle = 0, Shoot = 1 };

struct GunSetup {
    static constexpr float SCALE_DURATION = 0.5f;

    engine::GameObject* Graphic = nullptr;
    engine::Animator* Animator = nullptr;
    // A model has one or the other.
    engine::MeshRenderer* HandMeshRenderer = nullptr;
    engine::SkinnedMeshRenderer* HandSkinnedMeshRenderer = nullptr;

    static int Idle();
    static int Shoot();

    // Shown models scale up to 1, hidden ones down to 0 (they stay active).
    void SetGraphic(bool value) const;
    // Throws std::out_of_range naming "state" for a value outside the enumeration.
    void SetState(GunAnimationState state) const;
};
