#pragma once
// The gate's look: the red set while its value is below 0, the green set from 0 up; once the gun has
// passed, its panel and labels fade out (the gate stays active, only invisible).
#include <memory>
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GateEvents;
namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class TextLabel;
}  // namespace engine

struct GateMaterials {
    std::shared_ptr<engine::Mesh> SideMesh;
    std::shared_ptr<engine::Material> GradientMaterial;
};

class GateVisuals : public engine::Component {
  public:
    static constexpr float FADE_DURATION = 0.2f;

    // Set by the template.
    GateEvents* Events = nullptr;
    engine::MeshFilter* SideMeshFilter = nullptr;
    engine::MeshRenderer* GradientMeshRenderer = nullptr;
    engine::TextLabel* NameText = nullptr;
    engine::TextLabel* ValueText = nullptr;
    GateMaterials RedMaterials;
    GateMaterials GreenMaterials;

    // Shows the set for `newValue` at once.
    void EditorSettings(int newValue);
    float alpha() const { return _alpha; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void TakeOwnMaterials();
    void CheckMaterial(int newValue);
    void FadeOutTween();
    void ApplyAlpha();

    std::string _fadeOutTweenID;
    float _alpha = 1.0f;
    engine::Subscriptions subs_;
};
