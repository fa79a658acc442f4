/*
 * Builds two one-shot particle effects under a single "Effects" object. Both start from the
 * settings in Burst, which the puff then partly overrides. Each effect's root is created inactive,
 * given its components and switched on last, so it goes live complete.
 */
#include "content/EffectsScene.h"

#include "character/EffectControllers.h"
#include "content/InFrontOfCamera.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::ParticleEmitter;

namespace {

// A rate of 0 leaves the burst as the one source of particles, and maxParticles equals count so
// that the whole burst fits. The end colour is the start colour at zero alpha, which fades a
// particle without shifting its hue.
ParticleEmitter Burst(Color color, int count) {
    ParticleEmitter e;
    e.duration = 0.1f;
    e.loop = false;
    e.playOnAwake = false;
    e.rate = 0.0f;
    e.burst = count;
    e.lifetime = 2.5f;
    e.speed = 8.0f;
    e.spreadAngle = 55.0f;
    e.size = 0.18f;
    e.endSize = 0.12f;
    e.color = color;
    e.endColor = Color(color.r, color.g, color.b, 0.0f);
    e.gravity = 6.0f;
    e.maxParticles = count;
    return e;
}

void BuildConfetti(engine::Transform* parent) {
    GameObject* root = GameObject::CreateInactive("SuccessEffect", parent);
    root->AddComponent<InFrontOfCamera>();
    root->AddComponent<engine::ParticleSystem>()->SetEmitter(Burst(Color::Hex(0xFF5A5F), 40));
    root->AddComponent<Orv::CharacterSystem::SuccessEffectController>();
    // Each colour is a system of its own below the first; playing the first plays them all.
    const Color colours[] = {Color::Hex(0xFFD23F), Color::Hex(0x3BCEAC), Color::Hex(0x4FB6E8),
                             Color::Hex(0xB388EB)};
    // Names the pieces Confetti0 to Confetti3. With the root's own 40 particles, a success throws
    // 5 x 40 = 200.
    int i = 0;
    for (Color colour : colours) {
        GameObject* piece = GameObject::Create("Confetti" + std::to_string(i++), root->transform());
        piece->AddComponent<engine::ParticleSystem>()->SetEmitter(Burst(colour, 40));
    }
    root->SetActive(true);
}

void BuildFailPuff(engine::Transform* parent) {
    GameObject* root = GameObject::CreateInactive("FailEffect", parent);
    root->AddComponent<InFrontOfCamera>();
    ParticleEmitter puff = Burst(Color(0.45f, 0.45f, 0.5f, 0.8f), 30);
    puff.speed = 2.5f;
    puff.spreadAngle = 80.0f;
    puff.size = 0.5f;
    puff.endSize = 1.0f;
    // The sign is opposite to the confetti's 6.0, so the puff drifts up where confetti falls.
    puff.gravity = -0.5f;
    puff.lifetime = 1.5f;
    root->AddComponent<engine::ParticleSystem>()->SetEmitter(puff);
    root->AddComponent<Orv::CharacterSystem::FailEffectController>();
    root->SetActive(true);
}

}  // namespace

void BuildEffectsScene() {
    GameObject* root = GameObject::Create("Effects");
    BuildConfetti(root->transform());
    BuildFailPuff(root->transform());
}

}  // namespace content
