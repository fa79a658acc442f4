#include "endgame/EndGameNoodle.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

void EndGameNoodle::OnActivate() {
    // Room for every strand's renderer, and each its own material, now while the level loads rather than
    // when the end game chooses them.
    NoodleMeshRenderers.reserve(Noodles.size());
    for (engine::GameObject* noodle : Noodles)
        if (auto* renderer = noodle ? noodle->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr)
            renderer->material();
}

void EndGameNoodle::SetNoodleCount(int count, int multiplierIndex) {
    count = engine::Clamp(count, kMinStrands, kMaxStrands);
    for (size_t i = 0; i < static_cast<size_t>(count) && i < Noodles.size(); ++i) {
        if (!Noodles[i]) continue;
        Noodles[i]->SetActive(true);
        if (auto* renderer = Noodles[i]->GetComponentInChildren<engine::MeshRenderer>(true))
            NoodleMeshRenderers.push_back(renderer);
    }
    NoodleStretch(multiplierIndex);
}

void EndGameNoodle::NoodleStretch(int multiplierIndex) {
    const float target = kBaseStretch + STRETCH_RATE * static_cast<float>(multiplierIndex);
    const float duration = STRETCH_DURATION * static_cast<float>(multiplierIndex);
    // The tween dies with the renderer, so its getter and setter may hold it plainly.
    for (engine::MeshRenderer* renderer : NoodleMeshRenderers) {
        engine::Tween::To([renderer] { return renderer->material()->GetFloat(RopePos); },
                          [renderer](float v) {
                              std::shared_ptr<engine::Material> material = renderer->material();
                              material->SetFloat(RopePos, v);
                              renderer->SetMaterial(material);
                          },
                          target, duration)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(renderer);
    }
}
