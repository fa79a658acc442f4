/*
 * Plays an object's particle system when the game manager announces the end of a stage. The two
 * controllers differ in the event they listen to; the base class plays the effect and drops the
 * subscription.
 */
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
    // An object activated before the managers are loaded stays unsubscribed until its next
    // activation.
    if (!ManagersLoaded()) return;
    subs_.Listen(GameManager::Instance(), &GameManager::OnStageFail, this,
                 &EffectControllerBase::PlayParticleEffect);
}

void SuccessEffectController::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(GameManager::Instance(), &GameManager::OnStageSuccess, this,
                 &EffectControllerBase::PlayParticleEffect);
}

}  // namespace Orv::CharacterSystem
