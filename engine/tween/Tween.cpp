#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "engine/settings/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

using namespace tween_detail;

namespace {

TweenManager& M() {
    return TweenManager::Current();
}

// A tween asked for on nothing: a fault in the caller, answered with an inert handle.
template <class V>
Tweener<V> Nothing(const char* what) {
    Log::Warning(std::string("Tween ") + what + ": no target; nothing tweened");
    return Tweener<V>();
}

Tweener<float> FloatOn(Transform* t, FloatSink sink, float to, float duration) {
    if (!t) return Nothing<float>("on a transform");
    FloatTrack track;
    track.object = t;
    track.sink = sink;
    track.to = to;
    return Tweener<float>(M().AddFloat(std::move(track), duration, t));
}

Tweener<Vector3> VectorOn(Transform* t, VectorSink sink, Vector3 to, float duration) {
    if (!t) return Nothing<Vector3>("on a transform");
    VectorTrack track;
    track.object = t;
    track.sink = sink;
    track.to = to;
    return Tweener<Vector3>(M().AddVector(std::move(track), duration, t));
}

Tweener<Vector3> RotateOn(Transform* t, bool local, Vector3 to, float duration, RotateMode mode) {
    if (!t) return Nothing<Vector3>("rotate");
    if (mode == RotateMode::Beyond360)
        return VectorOn(t, local ? VectorSink::LocalEuler : VectorSink::Euler, to, duration);
    RotationTrack track;
    track.object = t;
    track.local = local;
    track.to = Quaternion::Euler(to);
    return Tweener<Vector3>(M().AddRotation(std::move(track), duration, t));
}

Tweener<Vector3> Punch(Transform* t, EffectSink sink, Vector3 punch, float duration, int vibrato,
                       float elasticity) {
    if (!t) return Nothing<Vector3>("punch");
    EffectTrack track;
    track.object = t;
    track.shape = EffectShape::Punch;
    track.sink = sink;
    track.amount = punch;
    track.a = std::max(1.0f, std::round(2.0f * static_cast<float>(vibrato) * duration));
    track.b = elasticity;
    return Tweener<Vector3>(M().AddEffect(std::move(track), duration, t));
}

Tweener<Vector3> Shake(Transform* t, EffectSink sink, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut) {
    if (!t) return Nothing<Vector3>("shake");
    EffectTrack track;
    track.object = t;
    track.shape = EffectShape::Shake;
    track.sink = sink;
    track.amount = strength;
    track.a = randomness;
    track.points = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    track.fadeOut = fadeOut;
    return Tweener<Vector3>(M().AddEffect(std::move(track), duration, t));
}

Tweener<Vector3> JumpOn(Transform* t, EffectSink sink, Vector3 end, float power, int count, float duration) {
    if (!t) return Nothing<Vector3>("jump");
    EffectTrack track;
    track.object = t;
    track.shape = EffectShape::Jump;
    track.sink = sink;
    track.amount = end;
    track.a = power;
    track.b = static_cast<float>(std::max(1, count));
    return Tweener<Vector3>(M().AddEffect(std::move(track), duration, t));
}

}  // namespace

Tweener<Vector3> Tween::Move(Transform* t, Vector3 to, float d) {
    return VectorOn(t, VectorSink::Position, to, d);
}
Tweener<float> Tween::MoveX(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::PositionX, to, d);
}
Tweener<float> Tween::MoveY(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::PositionY, to, d);
}
Tweener<float> Tween::MoveZ(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::PositionZ, to, d);
}
Tweener<Vector3> Tween::LocalMove(Transform* t, Vector3 to, float d) {
    return VectorOn(t, VectorSink::LocalPosition, to, d);
}
Tweener<float> Tween::LocalMoveX(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::LocalX, to, d);
}
Tweener<float> Tween::LocalMoveY(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::LocalY, to, d);
}
Tweener<float> Tween::LocalMoveZ(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::LocalZ, to, d);
}

Tweener<Vector3> Tween::Rotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return RotateOn(t, false, to, d, mode);
}
Tweener<Vector3> Tween::LocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return RotateOn(t, true, to, d, mode);
}

Tweener<Vector3> Tween::Scale(Transform* t, Vector3 to, float d) {
    return VectorOn(t, VectorSink::LocalScale, to, d);
}
Tweener<Vector3> Tween::Scale(Transform* t, float uniform, float d) {
    return VectorOn(t, VectorSink::LocalScale, {uniform, uniform, uniform}, d);
}
Tweener<float> Tween::ScaleX(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::ScaleX, to, d);
}
Tweener<float> Tween::ScaleY(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::ScaleY, to, d);
}
Tweener<float> Tween::ScaleZ(Transform* t, float to, float d) {
    return FloatOn(t, FloatSink::ScaleZ, to, d);
}

Tweener<Vector3> Tween::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, EffectSink::LocalScale, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, EffectSink::RotationOffset, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, EffectSink::LocalPosition, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut) {
    return Shake(t, EffectSink::RotationOffset, d, strength, vibrato, randomness, fadeOut);
}
Tweener<Vector3> Tween::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut) {
    return Shake(t, EffectSink::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tweener<Vector3> Tween::LocalJump(Transform* t, Vector3 end, float power, int count, float d) {
    return JumpOn(t, EffectSink::LocalPosition, end, power, count, d);
}
Tweener<Vector3> Tween::Jump(Transform* t, Vector3 end, float power, int count, float d) {
    return JumpOn(t, EffectSink::Position, end, power, count, d);
}

Tweener<float> Tween::Fade(CanvasGroup* group, float to, float d) {
    if (!group) return Nothing<float>("fade");
    FloatTrack track;
    track.object = group;
    track.sink = FloatSink::CanvasAlpha;
    track.to = to;
    return Tweener<float>(M().AddFloat(std::move(track), d, group));
}

Tweener<Color> Tween::TextColor(TextLabel* label, Color to, float d) {
    if (!label) return Nothing<Color>("text colour");
    auto track =
        std::make_unique<ValueTrack<Color, TextColorAccess>>(TextColorAccess{Ref<TextLabel>(label)}, to);
    return Tweener<Color>(M().AddCustom(std::move(track), d, label));
}

Tweener<Color> Tween::MaterialColor(const std::shared_ptr<Material>& material, Color to, float d) {
    return MaterialColor(material, Material::ColorId(), to, d);
}

Tweener<Color> Tween::MaterialColor(const std::shared_ptr<Material>& material, int propertyId, Color to,
                                    float d) {
    if (!material) return Nothing<Color>("material colour");
    auto track = std::make_unique<ValueTrack<Color, MaterialColorAccess>>(
        MaterialColorAccess{material, propertyId}, to);
    return Tweener<Color>(M().AddCustom(std::move(track), d, nullptr));
}

Tweener<float> Tween::MaterialFloat(const std::shared_ptr<Material>& material, int propertyId, float to,
                                    float d) {
    if (!material) return Nothing<float>("material float");
    auto track = std::make_unique<ValueTrack<float, MaterialFloatAccess>>(
        MaterialFloatAccess{material, propertyId}, to);
    return Tweener<float>(M().AddCustom(std::move(track), d, nullptr));
}

Tweener<float> Tween::To(const Object* owner, float* field, float to, float d) {
    if (!field) return Nothing<float>("to a field");
    FloatTrack track;
    track.object = field;
    track.sink = FloatSink::Field;
    track.to = to;
    return Tweener<float>(M().AddFloat(std::move(track), d, owner));
}

Tweener<Vector3> Tween::To(const Object* owner, Vector3* field, Vector3 to, float d) {
    if (!field) return Nothing<Vector3>("to a field");
    VectorTrack track;
    track.object = field;
    track.sink = VectorSink::Field;
    track.to = to;
    return Tweener<Vector3>(M().AddVector(std::move(track), d, owner));
}

engine::Sequence Tween::Sequence() {
    return engine::Sequence(M().AddSequence());
}

void Tween::Kill(std::string_view id) {
    M().Kill(id);
}
void Tween::Complete(std::string_view id) {
    M().Complete(id);
}
bool Tween::IsTweening(std::string_view id) {
    return M().IsTweening(id);
}
void Tween::KillAll() {
    M().KillAll();
}

}  // namespace engine
