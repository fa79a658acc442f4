#pragma once
// The tweening facade: creates tweens in the current World's TweenManager.
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::InOutSine).SetId(id).OnComplete([] { ... });
//   Tween::Kill(id);  Tween::Complete(id);
// A tween on a transform, canvas group, text or material is bound to it and dies silently with it; a value
// tween through a getter and setter can be bound with SetTarget. The default ease is OutQuad.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/Access.h"

namespace engine {

class CanvasGroup;
class Material;
class TextLabel;
class Transform;

struct Tween {
    // --- position ---
    static Tweener<Vector3> Move(Transform* t, Vector3 to, float duration);
    static Tweener<float> MoveX(Transform* t, float to, float duration);
    static Tweener<float> MoveY(Transform* t, float to, float duration);
    static Tweener<float> MoveZ(Transform* t, float to, float duration);
    static Tweener<Vector3> LocalMove(Transform* t, Vector3 to, float duration);
    static Tweener<float> LocalMoveX(Transform* t, float to, float duration);
    static Tweener<float> LocalMoveY(Transform* t, float to, float duration);
    static Tweener<float> LocalMoveZ(Transform* t, float to, float duration);

    // --- rotation (Euler degrees); Beyond360 keeps whole turns and allows relative ends ---
    static Tweener<Vector3> Rotate(Transform* t, Vector3 to, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static Tweener<Vector3> LocalRotate(Transform* t, Vector3 to, float duration,
                                        RotateMode mode = RotateMode::Fast);

    // --- scale (local) ---
    static Tweener<Vector3> Scale(Transform* t, Vector3 to, float duration);
    static Tweener<Vector3> Scale(Transform* t, float uniform, float duration);
    static Tweener<float> ScaleX(Transform* t, float to, float duration);
    static Tweener<float> ScaleY(Transform* t, float to, float duration);
    static Tweener<float> ScaleZ(Transform* t, float to, float duration);

    // --- punch and shake: swing around the value and end exactly where they started ---
    static Tweener<Vector3> PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                       float elasticity = 1.0f);
    static Tweener<Vector3> PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
    static Tweener<Vector3> PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
    static Tweener<Vector3> ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
    static Tweener<Vector3> ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true);
    // Hops `count` times on the way to `end` (local position), each hop `power` high.
    static Tweener<Vector3> LocalJump(Transform* t, Vector3 end, float power, int count, float duration);
    static Tweener<Vector3> Jump(Transform* t, Vector3 end, float power, int count, float duration);

    // --- UI, text and materials ---
    static Tweener<float> Fade(CanvasGroup* group, float to, float duration);
    static Tweener<Color> TextColor(TextLabel* label, Color to, float duration);
    static Tweener<Color> MaterialColor(const std::shared_ptr<Material>& material, Color to, float duration);
    static Tweener<Color> MaterialColor(const std::shared_ptr<Material>& material, int propertyId, Color to,
                                        float duration);
    static Tweener<float> MaterialFloat(const std::shared_ptr<Material>& material, int propertyId, float to,
                                        float duration);

    // --- values ---
    // A field of `owner` (the tween dies with it).
    static Tweener<float> To(const Object* owner, float* field, float to, float duration);
    static Tweener<Vector3> To(const Object* owner, Vector3* field, Vector3 to, float duration);
    // Any value through a getter and setter: float, double, int (rounded to whole steps), Vector2/3/4, Color.
    template <class V, class Getter, class Setter>
    requires std::is_invocable_r_v<V, Getter> && std::is_invocable_v<Setter, V>
    static Tweener<V> To(Getter getter, Setter setter, V to, float duration);

    static engine::Sequence Sequence();

    // --- by id ---
    static void Kill(std::string_view id);
    static void Complete(std::string_view id);
    static bool IsTweening(std::string_view id);
    static void KillAll();
};

template <class V, class Getter, class Setter>
requires std::is_invocable_r_v<V, Getter> && std::is_invocable_v<Setter, V> Tweener<V> Tween::To(
    Getter getter, Setter setter, V to, float duration) {
    using Access = tween_detail::FunctionAccess<V>;
    tween_detail::ValueTrack<V, Access> track(
        Access{std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter))}, to);
    return Tweener<V>(TweenManager::Current().Add(std::move(track), duration, nullptr));
}

}  // namespace engine
