#pragma once
// The few tweens the runner uses, addressed by string ids: a float through a getter and setter, and a
// rotation of a transform the shortest way. Neither sets an ease, so the default ease applies.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Orv::SplineMovementSystem::RunnerTween {

// Stops every tween with this id where it is; no callback runs.
void Kill(const std::string& id);
// Tweens a float from its value when the tween starts to `to`; killed silently with `target`.
void Float(const engine::Object* target, std::function<float()> get, std::function<void(float)> set, float to,
           float duration, const std::string& id, std::function<void()> onUpdate = {},
           std::function<void()> onComplete = {});
void Rotate(engine::Transform* target, engine::Vector3 eulerAngles, float duration, const std::string& id);
bool IsTweening(const std::string& id);

}  // namespace Orv::SplineMovementSystem::RunnerTween
