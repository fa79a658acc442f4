#include "character/CharacterAnimationController.h"

#include "character/Character.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"

namespace Orv::CharacterSystem {

namespace {
const int kSpeed = engine::Animator::StringToHash("Speed");
const int kIsGrounded = engine::Animator::StringToHash("isGrounded");
const int kIsDead = engine::Animator::StringToHash("isDead");
}  // namespace

Character* CharacterAnimationController::Character() {
    if (!character) character = GetComponentInParent<Orv::CharacterSystem::Character>();
    return character;
}

const std::vector<engine::Animator*>& CharacterAnimationController::Animators() {
    if (animators.empty()) animators = gameObject()->GetComponentsInChildren<engine::Animator>(true);
    return animators;
}

void CharacterAnimationController::OnActivate() {
    Orv::CharacterSystem::Character* c = Character();
    if (!c) return;
    c->OnCharacterJump.AddListener(this, &CharacterAnimationController::OnJump);
    c->OnCharacterHit.AddListener(this, &CharacterAnimationController::OnHit);
    c->OnCharacterDie.AddListener(this, &CharacterAnimationController::OnDie);
    c->OnCharacterRevive.AddListener(this, &CharacterAnimationController::OnReset);
    c->OnCharacterSet.AddListener(this, &CharacterAnimationController::OnReset);
    subscribedTo_ = c;
}

void CharacterAnimationController::OnDeactivate() {
    if (Orv::CharacterSystem::Character* c = subscribedTo_.get()) {
        c->OnCharacterJump.RemoveListener(this, &CharacterAnimationController::OnJump);
        c->OnCharacterHit.RemoveListener(this, &CharacterAnimationController::OnHit);
        c->OnCharacterDie.RemoveListener(this, &CharacterAnimationController::OnDie);
        c->OnCharacterRevive.RemoveListener(this, &CharacterAnimationController::OnReset);
        c->OnCharacterSet.RemoveListener(this, &CharacterAnimationController::OnReset);
    }
    subscribedTo_.reset();
}

void CharacterAnimationController::Update() {
    Orv::CharacterSystem::Character* c = Character();
    if (!c) return;
    for (engine::Animator* animator : Animators()) {
        animator->SetFloat(kSpeed, c->CurrentSpeed());
        animator->SetBool(kIsGrounded, c->IsGrounded());
        animator->SetBool(kIsDead, c->isDead);
        for (int layer = 0; layer <= animator->layerCount() - 2; ++layer)
            animator->SetLayerWeight(layer, 0.0f);
        animator->SetLayerWeight(currentAnimationLayer, 1.0f);
    }
}

void CharacterAnimationController::OnJump() {
    for (engine::Animator* animator : Animators()) animator->SetTrigger("Jump");
}

void CharacterAnimationController::OnHit() {
    for (engine::Animator* animator : Animators()) animator->SetTrigger("Hit");
}

void CharacterAnimationController::OnDie() {
    for (engine::Animator* animator : Animators()) {
        animator->SetApplyRootMotion(true);
        animator->SetTrigger("Die");
    }
}

void CharacterAnimationController::OnReset() {
    for (engine::Animator* animator : Animators()) {
        animator->SetApplyRootMotion(false);
        engine::Transform* t = animator->transform();
        engine::Transform* parent = t->parent();
        if (!parent) continue;
        t->SetParent(nullptr);
        t->SetPositionAndRotation(parent->position(), parent->rotation());
        t->SetParent(parent);
    }
}

}  // namespace Orv::CharacterSystem
