#include "runner/RunnerTween.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace Orv::SplineMovementSystem::RunnerTween {

void Kill(const std::string& id) {
    engine::Tween::Kill(id);
}

bool IsTweening(const std::string& id) {
    return engine::Tween::IsTweening(id);
}

void Float(const engine::Object* target, std::function<float()> get, std::function<void(float)> set, float to,
           float duration, const std::string& id, std::function<void()> onUpdate,
           std::function<void()> onComplete) {
    auto tween =
        engine::Tween::To<float>(std::move(get), std::move(set), to, duration).SetTarget(target).SetId(id);
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void Rotate(engine::Transform* target, engine::Vector3 eulerAngles, float duration, const std::string& id) {
    engine::Tween::Rotate(target, eulerAngles, duration, engine::RotateMode::Fast).SetId(id);
}

}  // namespace Orv::SplineMovementSystem::RunnerTween
