#include "character/EffectControllers.h"

#include "core/GameManager.h"
#include "core/Managers.h"
#include "engine/render/ParticleSystem.h"

namespace Orv::CharacterSystem {

engine::ParticleSystem* EffectControllerBase::ParticleSystem() {
    if (!particleSystem) particleSystem = GetComponent<engine::ParticleSystem>();
    return particleSystem;
}

void EffectControllerBase::PlayParticleEffect() {
    if (engine::ParticleSystem* effect = ParticleSystem()) effect->Play();
}

void FailEffectController::OnActivate() {
    if (!Managers::Instance()) return;
    if (GameManager* game = GameManager::Instance())
        game->OnStageFail.AddListener<EffectControllerBase>(this, &EffectControllerBase::PlayParticleEffect);
}

void FailEffectController::OnDeactivate() {
    if (!Managers::Instance()) return;
    if (GameManager* game = GameManager::Instance())
        game->OnStageFail.RemoveListener<EffectControllerBase>(this,
                                                               &EffectControllerBase::PlayParticleEffect);
}

void SuccessEffectController::OnActivate() {
    if (!Managers::Instance()) return;
    if (GameManager* game = GameManager::Instance())
        game->OnStageSuccess.AddListener<EffectControllerBase>(this,
                                                               &EffectControllerBase::PlayParticleEffect);
}

void SuccessEffectController::OnDeactivate() {
    if (!Managers::Instance()) return;
    if (GameManager* game = GameManager::Instance())
        game->OnStageSuccess.RemoveListener<EffectControllerBase>(this,
                                                                  &EffectControllerBase::PlayParticleEffect);
}

}  // namespace Orv::CharacterSystem
