#pragma once
// Punch, shake and jump: paths that return to (or land on) a point instead of lerping between two.
#include <memory>

#include "engine/random/Random.h"
#include "engine/tween/detail/TransformTracks.h"

namespace engine::tween_detail {

enum class EffectShape : unsigned char { Punch, Shake, Jump };
// RotationOffset turns the local rotation by Euler(offset) from where it stood when the effect started.
enum class EffectSink : unsigned char { Position, LocalPosition, LocalScale, RotationOffset };

struct EffectTrack {
    Transform* object = nullptr;
    detail::Life* life = nullptr;
    Vector3 start;
    Vector3 amount;  // punch amount, shake strength or jump end
    Quaternion baseRotation;
    float a = 0.0f;  // punch: half-waves; shake: randomness in degrees; jump: power
    float b = 0.0f;  // punch: elasticity; jump: count
    int points = 0;  // shake: number of random points
    EffectShape shape = EffectShape::Punch;
    EffectSink sink = EffectSink::LocalPosition;
    bool fadeOut = true;
    std::unique_ptr<Vector3[]> path;  // shake: origin, the points, origin again

    bool Alive() const { return AliveLife(life); }

    Vector3 Read() const {
        switch (sink) {
            case EffectSink::Position:
                return object->position();
            case EffectSink::LocalPosition:
                return object->localPosition();
            case EffectSink::LocalScale:
                return object->localScale();
            case EffectSink::RotationOffset:
                return {};
        }
        return {};
    }
    void Write(Vector3 v) {
        switch (sink) {
            case EffectSink::Position:
                object->SetPosition(v);
                break;
            case EffectSink::LocalPosition:
                object->SetLocalPosition(v);
                break;
            case EffectSink::LocalScale:
                object->SetLocalScale(v);
                break;
            case EffectSink::RotationOffset:
                object->SetLocalRotation(baseRotation * Quaternion::Euler(v));
                break;
        }
    }

    void Start(RandomSource& random) {
        start = Read();
        if (sink == EffectSink::RotationOffset) baseRotation = object->localRotation();
        if (shape == EffectShape::Shake) BuildShakePath(random);
    }

    void Apply(float t) {
        switch (shape) {
            case EffectShape::Punch: {
                float wave = std::sin(kPi * a * t);
                if (wave < 0.0f) wave *= b;
                Write(start + amount * ((1.0f - t) * wave));
                break;
            }
            case EffectShape::Shake: {
                const float segment = t * static_cast<float>(points + 1);
                int i = static_cast<int>(segment);
                if (i > points) i = points;
                Write(start + Mix(path[i], path[i + 1], segment - static_cast<float>(i)));
                break;
            }
            case EffectShape::Jump: {
                const float count = t * b;
                const float f = count - std::floor(count);
                Write(Mix(start, amount, t) + Vector3::up() * (a * 4.0f * f * (1.0f - f)));
                break;
            }
        }
    }

    // Each point lies within `a` degrees of the reverse of the one before, scaled by the strength per axis.
    void BuildShakePath(RandomSource& random) {
        path = std::make_unique<Vector3[]>(static_cast<size_t>(points) + 2);
        Vector3 direction = random.onUnitSphere();
        for (int i = 0; i < points; ++i) {
            if (i > 0) {
                const Vector3 back = -direction;
                Vector3 axis = Vector3::Cross(back, random.onUnitSphere());
                if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(back, Vector3::right());
                if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up();
                direction = Quaternion::AngleAxis(random.Range(0.0f, a), axis.normalized()) * back;
            }
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
            path[static_cast<size_t>(i) + 1] = Vector3::Scale(amount, direction) * fade;
        }
    }
};

}  // namespace engine::tween_detail
