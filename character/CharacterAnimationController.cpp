/*
 * Feeds the character's state to its animators in two ways. Update copies the continuous values
 * every frame, while the handlers subscribed in OnActivate turn single events into triggers. OnDie
 * and OnReset form a pair: the first hands the model's movement to the animation, the second takes
 * it back and puts the model in place again.
 */
#include "character/CharacterAnimationController.h"

#include "character/Character.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"

namespace Orv::CharacterSystem {

namespace {
// Hashed once at startup, so the setters called every frame need not work from the parameter
// names.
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
    using C = Orv::CharacterSystem::Character;
    C* c = Character();
    subs_.Listen(c, &C::OnCharacterJump, this, &CharacterAnimationController::OnJump);
    subs_.Listen(c, &C::OnCharacterHit, this, &CharacterAnimationController::OnHit);
    subs_.Listen(c, &C::OnCharacterDie, this, &CharacterAnimationController::OnDie);
    subs_.Listen(c, &C::OnCharacterRevive, this, &CharacterAnimationController::OnReset);
    // Setup and revival share one handler, so a new character and a revived one start from the
    // same pose.
    subs_.Listen(c, &C::OnCharacterSet, this, &CharacterAnimationController::OnReset);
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
        // Comes after the loop, which may have just set this same layer to zero.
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
        // Root motion lets the death animation carry the model away from its parent; OnReset turns
        // it off and undoes the offset.
        animator->SetApplyRootMotion(true);
        animator->SetTrigger("Die");
    }
}

void CharacterAnimationController::OnReset() {
    for (engine::Animator* animator : Animators()) {
        animator->SetApplyRootMotion(false);
        engine::Transform* t = animator->transform();
        engine::Transform* parent = t->parent();
        // An animator without a parent has nothing to snap back to, so it only gets its root
        // motion turned off.
        if (!parent) continue;
        // Detached while it takes the parent's position and rotation, then attached again, so the
        // model ends exactly on its parent whatever offset it had gathered.
        t->SetParent(nullptr);
        t->SetPositionAndRotation(parent->position(), parent->rotation());
        t->SetParent(parent);
    }
}

}  // namespace Orv::CharacterSystem
