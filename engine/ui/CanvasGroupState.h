#pragma once
// What the canvas groups above an object (its own included) allow, combined: alpha multiplies,
// interactable and blocksRaycasts need every group to allow them. A group with ignoreParentGroups ends the
// walk; disabled groups count for nothing.
namespace engine {

class Transform;

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

CanvasGroupState EffectiveCanvasGroupState(const Transform* t);

}  // namespace engine
