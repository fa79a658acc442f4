/*
 * Builds tweens on transforms, canvas groups, text, materials and plain fields. A call joins its
 * target to a getter and setter or an effect, wraps them in a track with the end value, and adds
 * that track to the current World's manager. The returned handle holds only a key, through which
 * chained setters reach the manager's record. Start values are not read here: the manager takes
 * them when the tween starts, after any delay or when its turn in a sequence comes. A null target
 * gives a warning and an inert handle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "engine/settings/Log.h"
#include "engine/tween/detail/EffectTracks.h"
#include "engine/tween/detail/RotationTrack.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

using namespace tween_detail;

namespace {

// Looked up on each call rather than kept, because the manager belongs to whichever World is
// current.
TweenManager& M() {
    return TweenManager::Current();
}

// A tween asked for on nothing: a fault in the caller, answered with an inert handle.
template <class V>
Tweener<V> Nothing(const char* what) {
    Log::Warning(std::string("Tween ") + what + ": no target; nothing tweened");
    // Callers may chain setters on this without a check: the handle skips its operations when its
    // key has no manager.
    return Tweener<V>();
}

// V is deduced from the end value and fixes the handle's type. `target` is the object whose life
// bounds the tween; null leaves it unbound.
template <class V, class Access>
Tweener<V> Make(Access access, V to, float duration, const Object* target) {
    return Tweener<V>(M().Add(ValueTrack<V, Access>(std::move(access), to), duration, target));
}

// A vector of a transform, by its getter and setter.
struct TransformVector {
    // Both members of a pair must address the same property in the same space. The setter takes a
    // whole vector, so changing one axis also needs the getter for the other two.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
constexpr TransformVector kPosition{&Transform::position, &Transform::SetPosition};
constexpr TransformVector kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr TransformVector kLocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr TransformVector kEuler{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr TransformVector kLocalEuler{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};
// For effects: a turn of the local rotation.
constexpr TransformVector kTurn{nullptr, nullptr};

// `axis` is 0, 1 or 2 for x, y and z. The tween's value is that one float, so From and SetRelative
// work on the single component.
Tweener<float> AxisOn(Transform* t, TransformVector v, int axis, float to, float duration) {
    if (!t) return Nothing<float>("on a transform");
    return Make(AxisAccess{t, v.get, v.set, axis}, to, duration, t);
}

Tweener<Vector3> VectorOn(Transform* t, TransformVector v, Vector3 to, float duration) {
    if (!t) return Nothing<Vector3>("on a transform");
    return Make(MemberAccess<Transform, Vector3>{t, v.get, v.set}, to, duration, t);
}

Tweener<Vector3> RotateOn(Transform* t, bool local, Vector3 to, float duration, RotateMode mode) {
    if (!t) return Nothing<Vector3>("rotate");
    // Euler components keep whole turns: from y = 0 to y = 720 is two full turns. As a quaternion,
    // 720 degrees is the same orientation as 0, so the other mode would show no turn.
    if (mode == RotateMode::Beyond360) return VectorOn(t, local ? kLocalEuler : kEuler, to, duration);
    return Tweener<Vector3>(M().Add(RotationTrack(t, local, Quaternion::Euler(to)), duration, t));
}

// `args` follow the target into the effect's constructor, so their order must match it. Only this
// path may take kTurn; AxisOn and VectorOn need real accessors.
template <class Effect, class... Args>
Tweener<Vector3> EffectOn(Transform* t, TransformVector v, const char* what, float duration, Args... args) {
    if (!t) return Nothing<Vector3>(what);
    return Tweener<Vector3>(M().Add(Effect(EffectTarget(t, v.get, v.set), args...), duration, t));
}

Tweener<Vector3> Punch(Transform* t, TransformVector v, Vector3 punch, float duration, int vibrato,
                       float elasticity) {
    // Vibrato counts full swings per second, hence the factor of two: 10 over 0.5 s gives 10 half
    // waves, and over 0.33 s 6.6 rounds to 7. A whole number ends the wave on a zero crossing; the
    // minimum of one covers very short durations.
    const float halfWaves = std::max(1.0f, std::round(2.0f * static_cast<float>(vibrato) * duration));
    return EffectOn<PunchTrack>(t, v, "punch", duration, punch, halfWaves, elasticity);
}

Tweener<Vector3> Shake(Transform* t, TransformVector v, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut) {
    // Points per second times seconds, rounded: 10 over 0.25 s is 2.5, which becomes 3. A tiny or
    // zero duration still gets one point.
    const int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    return EffectOn<ShakeTrack>(t, v, "shake", duration, strength, points, randomness, fadeOut);
}

Tweener<Vector3> JumpOn(Transform* t, TransformVector v, Vector3 end, float power, int count,
                        float duration) {
    // A count of zero or less becomes a single hop.
    return EffectOn<JumpTrack>(t, v, "jump", duration, end, power, std::max(1, count));
}

}  // namespace

Tweener<Vector3> Tween::Move(Transform* t, Vector3 to, float d) {
    return VectorOn(t, kPosition, to, d);
}
Tweener<float> Tween::MoveX(Transform* t, float to, float d) {
    return AxisOn(t, kPosition, 0, to, d);
}
Tweener<float> Tween::MoveY(Transform* t, float to, float d) {
    return AxisOn(t, kPosition, 1, to, d);
}
Tweener<float> Tween::MoveZ(Transform* t, float to, float d) {
    return AxisOn(t, kPosition, 2, to, d);
}
Tweener<Vector3> Tween::LocalMove(Transform* t, Vector3 to, float d) {
    return VectorOn(t, kLocalPosition, to, d);
}
Tweener<float> Tween::LocalMoveX(Transform* t, float to, float d) {
    return AxisOn(t, kLocalPosition, 0, to, d);
}
Tweener<float> Tween::LocalMoveY(Transform* t, float to, float d) {
    return AxisOn(t, kLocalPosition, 1, to, d);
}
Tweener<float> Tween::LocalMoveZ(Transform* t, float to, float d) {
    return AxisOn(t, kLocalPosition, 2, to, d);
}

Tweener<Vector3> Tween::Rotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return RotateOn(t, false, to, d, mode);
}
Tweener<Vector3> Tween::LocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return RotateOn(t, true, to, d, mode);
}

Tweener<Vector3> Tween::Scale(Transform* t, Vector3 to, float d) {
    return VectorOn(t, kLocalScale, to, d);
}
// The three axes share an end, not a ratio: from (1, 2, 1) to 2, x and z grow while y stays.
Tweener<Vector3> Tween::Scale(Transform* t, float uniform, float d) {
    return VectorOn(t, kLocalScale, {uniform, uniform, uniform}, d);
}
Tweener<float> Tween::ScaleX(Transform* t, float to, float d) {
    return AxisOn(t, kLocalScale, 0, to, d);
}
Tweener<float> Tween::ScaleY(Transform* t, float to, float d) {
    return AxisOn(t, kLocalScale, 1, to, d);
}
Tweener<float> Tween::ScaleZ(Transform* t, float to, float d) {
    return AxisOn(t, kLocalScale, 2, to, d);
}

Tweener<Vector3> Tween::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, kLocalScale, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, kTurn, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, kLocalPosition, punch, d, vibrato, elasticity);
}
Tweener<Vector3> Tween::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut) {
    return Shake(t, kTurn, d, strength, vibrato, randomness, fadeOut);
}
Tweener<Vector3> Tween::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut) {
    return Shake(t, kLocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tweener<Vector3> Tween::LocalJump(Transform* t, Vector3 end, float power, int count, float d) {
    return JumpOn(t, kLocalPosition, end, power, count, d);
}
Tweener<Vector3> Tween::Jump(Transform* t, Vector3 end, float power, int count, float d) {
    return JumpOn(t, kPosition, end, power, count, d);
}

Tweener<float> Tween::Fade(CanvasGroup* group, float to, float d) {
    if (!group) return Nothing<float>("fade");
    return Make(MemberAccess<CanvasGroup, float>{group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha}, to, d,
                group);
}

Tweener<Color> Tween::TextColor(TextLabel* label, Color to, float d) {
    if (!label) return Nothing<Color>("text colour");
    return Make(MemberAccess<TextLabel, Color>{label, &TextLabel::color, &TextLabel::SetColor}, to, d, label);
}

// A null material is left to the overload below, which warns.
Tweener<Color> Tween::MaterialColor(const std::shared_ptr<Material>& material, Color to, float d) {
    return MaterialColor(material, Material::ColorId(), to, d);
}

// The tween holds the material weakly: it ends with the material's last owner.
Tweener<Color> Tween::MaterialColor(const std::shared_ptr<Material>& material, int propertyId, Color to,
                                    float d) {
    if (!material) return Nothing<Color>("material colour");
    // Only the raw pointer is kept, so the material must also be the target: the manager's full
    // step checks that the target is alive before it writes.
    return Make(MaterialAccess<Color>{material.get(), propertyId}, to, d, material.get());
}

Tweener<float> Tween::MaterialFloat(const std::shared_ptr<Material>& material, int propertyId, float to,
                                    float d) {
    if (!material) return Nothing<float>("material float");
    return Make(MaterialAccess<float>{material.get(), propertyId}, to, d, material.get());
}

// Only `owner` is watched, not the field, so the field must live at least as long as the owner.
// With a null owner the tween is unbound and the field must outlast it.
Tweener<float> Tween::To(const Object* owner, float* field, float to, float d) {
    if (!field) return Nothing<float>("to a field");
    return Make(FieldAccess<float>{field}, to, d, owner);
}

Tweener<Vector3> Tween::To(const Object* owner, Vector3* field, Vector3 to, float d) {
    if (!field) return Nothing<Vector3>("to a field");
    return Make(FieldAccess<Vector3>{field}, to, d, owner);
}

// The return type is qualified because inside Tween the plain name means this function. A sequence
// left without steps finishes at its first update after any delay.
engine::Sequence Tween::Sequence() {
    return engine::Sequence(M().AddSequence());
}

// Kills every tween carrying the id, leaving values where they are and running no OnComplete. A
// step with the id takes its whole sequence along.
void Tween::Kill(std::string_view id) {
    M().Kill(id);
}
// Moves values to their end at once, also without OnComplete. An endless loop lands on the end of
// its current leg.
void Tween::Complete(std::string_view id) {
    M().Complete(id);
}
// Also true during a delay or while a step waits in a sequence, since a tween keeps its id until
// it dies.
bool Tween::IsTweening(std::string_view id) {
    return M().IsTweening(id);
}
void Tween::KillAll() {
    M().KillAll();
}

}  // namespace engine
