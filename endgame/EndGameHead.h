#pragma once
// The head at the end of the track that eats noodles: every projectile that flies into its trigger (the
// projectile flies on) and every bottle a platform delivers. Each noodle eaten is counted, piled under
// NoodlesParent and greeted by a heart effect. Reached by others through its single Instance().
// Piled noodles and hearts are taken from the pool (hearts go back after kEffectLifetime, the pile when the
// level ends) rather than made and destroyed during play; they look the same.
#include <vector>

#include "core/ComponentSingleton.h"

class EndGameHeadEvents;
namespace engine {
class Collider;
struct Template;
class Transform;
}  // namespace engine

class EndGameHead : public ComponentSingleton<EndGameHead> {
  public:
    // The pile draws among the first four templates; a missing one piles nothing.
    static constexpr int kStaticNoodleChoices = 4;
    static constexpr float kPileRadius = 0.75f;
    static constexpr float kPileMaxAngle = 180.0f;  // degrees, per axis
    static constexpr float kPileScaleMin = 0.5f;
    static constexpr float kPileScaleMax = 1.1f;
    static constexpr float kPileGrowDuration = 0.3f;  // seconds
    static constexpr float kEffectRadiusMin = 1.0f;
    static constexpr float kEffectRadiusMax = 1.5f;
    static constexpr float kEffectLifetime = 2.5f;  // seconds
    // Room the pile and the hearts are made with: the most noodles a level brings to the head (60 so far).
    static constexpr int kMostEaten = 64;

    // Set by the template.
    EndGameHeadEvents* Events = nullptr;
    engine::Transform* NoodlesParent = nullptr;
    engine::Transform* EffectParent = nullptr;
    const engine::Template* HeartEffect = nullptr;
    std::vector<const engine::Template*> StaticNoodles;

    // The number of noodles eaten; only grows.
    int EatCount() const { return eatCount_; }
    // Eats `value` noodles one after the other (a bottle worth 0 eats nothing).
    void EatNoodleBottle(int value);

    void OnTriggerEntered(engine::Collider* other) override;

  private:
    void EatNoodle();
    void CreateStaticNoodle();
    void CreateEffect();

    int eatCount_ = 0;
};
