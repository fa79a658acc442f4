#include "endgame/EndGameNoodle.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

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
    for (engine::MeshRenderer* renderer : NoodleMeshRenderers) {
        std::shared_ptr<engine::Material> material = renderer->material();
        engine::Ref<engine::MeshRenderer> owner(renderer);
        engine::Tween::To([material] { return material->GetFloat(RopePos); },
                          [material, owner](float v) {
                              material->SetFloat(RopePos, v);
                              if (owner) owner->SetMaterial(material);
                          },
                          target, duration)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(renderer);
    }
}
