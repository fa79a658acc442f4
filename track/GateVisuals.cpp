/*
 * Swaps a gate's side mesh and panel material by the sign of its value and fades the panel and
 * labels. Activation first gives the renderer its own material instances, then subscribes; value
 * changes go to EditorSettings, and the player's pass starts a tween on _alpha that ApplyAlpha
 * copies to the materials and labels.
 */
#include "track/GateVisuals.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "track/GateEvents.h"

void GateVisuals::OnCreate() {
    _fadeOutTweenID = std::to_string(GetInstanceID()) + "FadeOutTweenID";
}

void GateVisuals::OnActivate() {
    TakeOwnMaterials();
    if (!Events) return;
    subs_.Listen(Events->OnInteractedWithPlayer, this, &GateVisuals::FadeOutTween);
    subs_.Listen(Events->OnValueChanged, this, &GateVisuals::CheckMaterial);
}

// Both sets' panels become the renderer's own now, while the level loads, rather than at the first hit in
// play: a value change then swaps in an instance that the fade-out writes without cloning it.
void GateVisuals::TakeOwnMaterials() {
    if (!GradientMeshRenderer) return;
    // Read before the loop, since SetMaterial below changes what the renderer shows.
    const std::shared_ptr<engine::Material> shown = GradientMeshRenderer->sharedMaterial();
    for (GateMaterials* set : {&RedMaterials, &GreenMaterials}) {
        if (!set->GradientMaterial) continue;
        // Must be compared before the next line replaces the set's material with the instance,
        // which would no longer match.
        const bool isShown = set->GradientMaterial == shown;
        set->GradientMaterial = GradientMeshRenderer->OwnInstance(set->GradientMaterial);
        if (isShown) GradientMeshRenderer->SetMaterial(set->GradientMaterial);
    }
    // The result is dropped; ApplyAlpha makes the same call on each fade step.
    GradientMeshRenderer->materials();
}

void GateVisuals::OnDestroyed() {
    engine::Tween::Kill(_fadeOutTweenID);
}

void GateVisuals::EditorSettings(int newValue) {
    const GateMaterials& set = newValue < 0 ? RedMaterials : GreenMaterials;
    if (SideMeshFilter) SideMeshFilter->SetSharedMesh(set.SideMesh);
    if (GradientMeshRenderer) GradientMeshRenderer->SetMaterial(set.GradientMaterial);
}

void GateVisuals::CheckMaterial(int newValue) {
    EditorSettings(newValue);
}

void GateVisuals::FadeOutTween() {
    engine::Tween::To(this, &_alpha, 0.0f, FADE_DURATION)
        .SetEase(engine::Ease::Linear)
        .SetId(_fadeOutTweenID)
        .OnUpdate([this] { ApplyAlpha(); });
}

void GateVisuals::ApplyAlpha() {
    if (GradientMeshRenderer)
        for (const auto& material : GradientMeshRenderer->materials()) {
            // The colour is read back so that only its alpha changes and the panel keeps its tint.
            engine::Color c = material->color();
            c.a = _alpha;
            material->SetColor(c);
        }
    for (engine::TextLabel* label : {NameText, ValueText}) {
        if (!label) continue;
        engine::Color c = label->color();
        c.a = _alpha;
        label->SetColor(c);
    }
}
