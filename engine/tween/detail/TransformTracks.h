/*
 * Reads and writes the animated values behind small non-virtual tracks, one for floats, one for
 * vectors and one for rotations. A track is filled in with its object, sink and end value; Start
 * or SetFrom then settles both ends, and Apply mixes them and hands the result to Write. The float
 * and vector tracks share that logic through LinearEnds, while the rotation track has its own,
 * built on slerp. Read and Write use the object pointer unchecked, so Alive has to be asked first
 * whenever the object may be gone.
 */
#pragma once
// Value tracks of the built-in tween kinds. Each track knows its target, reads the start value when the
// tween starts and writes the value for an eased position s (0 start, 1 end, beyond for overshoot and
// incremental loops). They are plain structs kept in arrays per kind; sinks dispatch through a switch.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::tween_detail {

// A null life means the value is tied to no object and counts as alive; a life whose object is
// null belongs to one that is gone.
inline bool AliveLife(const detail::Life* life) {
    return life == nullptr || life->object != nullptr;
}

// A lerp that lands exactly on both ends.
inline float Mix(float a, float b, float s) {
    return a * (1.0f - s) + b * s;
}
inline Vector3 Mix(Vector3 a, Vector3 b, float s) {
    return a * (1.0f - s) + b * s;
}

// The X, Y, Z order within each group matters: WriteOther subtracts the group's X value to get the
// component index.
enum class FloatSink : unsigned char {
    Field,
    CanvasAlpha,
    PositionX,
    PositionY,
    PositionZ,
    LocalX,
    LocalY,
    LocalZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

// Start, Apply and SetFrom of the tracks that mix their ends linearly; the track keeps the data
// (from, to, relative, fromSet) and provides Read and Write.
template <class Track, class V>
struct LinearEnds {
    // Must run once per tween: with `relative` a second call would add the start to the end again.
    // From 2 with an offset of 3 the end becomes 5, so Apply(0.5) writes 3.5 and Apply(1.2) writes
    // 5.6.
    void Start() {
        Track& t = self();
        if (t.fromSet) return;
        t.from = t.Read();
        if (t.relative) t.to += t.from;
    }
    void Apply(float s) {
        Track& t = self();
        t.Write(Mix(t.from, t.to, s));
    }
    // Makes the current value the end and jumps to the given start at once. At 10 with v = -4, a
    // relative track runs from 6 to 10, any other from -4 to 10. Setting fromSet keeps a later
    // Start from overwriting these ends.
    void SetFrom(V v) {
        Track& t = self();
        const V current = t.Read();
        t.from = t.relative ? current + v : v;
        t.to = current;
        t.fromSet = true;
        t.Write(t.from);
    }

  private:
    // Valid only because each track passes itself as the Track argument; another type there would
    // make the cast undefined.
    Track& self() { return static_cast<Track&>(*this); }
};

struct FloatTrack : LinearEnds<FloatTrack, float> {
    // A void pointer carries no type, so it must have been stored as exactly the type its sink
    // casts it back to.
    void* object = nullptr;  // float*, CanvasGroup* or Transform*, by sink
    detail::Life* life = nullptr;
    float from = 0.0f;
    float to = 0.0f;
    FloatSink sink = FloatSink::Field;
    bool relative = false;
    bool fromSet = false;

    bool Alive() const { return AliveLife(life); }
    float Read() const {
        auto* t = static_cast<Transform*>(object);
        switch (sink) {
            case FloatSink::Field:
                return *static_cast<float*>(object);
            case FloatSink::CanvasAlpha:
                return static_cast<CanvasGroup*>(object)->alpha();
            case FloatSink::PositionX:
                return t->position().x;
            case FloatSink::PositionY:
                return t->position().y;
            case FloatSink::PositionZ:
                return t->position().z;
            case FloatSink::LocalX:
                return t->localPosition().x;
            case FloatSink::LocalY:
                return t->localPosition().y;
            case FloatSink::LocalZ:
                return t->localPosition().z;
            case FloatSink::ScaleX:
                return t->localScale().x;
            case FloatSink::ScaleY:
                return t->localScale().y;
            case FloatSink::ScaleZ:
                return t->localScale().z;
        }
        // Reached only when sink holds a value outside the enumerators.
        return 0.0f;
    }
    // Plain fields are written here without going through the switch; the other sinks go on to
    // WriteOther.
    void Write(float v) {
        if (sink == FloatSink::Field) {
            *static_cast<float*>(object) = v;
            return;
        }
        WriteOther(v);
    }
    void WriteOther(float v) {
        auto* t = static_cast<Transform*>(object);
        switch (sink) {
            case FloatSink::Field:
                *static_cast<float*>(object) = v;
                break;
            case FloatSink::CanvasAlpha:
                static_cast<CanvasGroup*>(object)->SetAlpha(v);
                break;
            case FloatSink::PositionX:
            case FloatSink::PositionY:
            case FloatSink::PositionZ: {
                // The whole vector is read again on each write, so the other two axes keep what
                // other code or tweens gave them. PositionY minus PositionX is 1, which picks the
                // second component.
                Vector3 p = t->position();
                p[static_cast<int>(sink) - static_cast<int>(FloatSink::PositionX)] = v;
                t->SetPosition(p);
                break;
            }
            case FloatSink::LocalX:
            case FloatSink::LocalY:
            case FloatSink::LocalZ: {
                // As for position, but in the parent's space, with LocalX as the base of the
                // index.
                Vector3 p = t->localPosition();
                p[static_cast<int>(sink) - static_cast<int>(FloatSink::LocalX)] = v;
                t->SetLocalPosition(p);
                break;
            }
            case FloatSink::ScaleX:
            case FloatSink::ScaleY:
            case FloatSink::ScaleZ: {
                Vector3 s = t->localScale();
                s[static_cast<int>(sink) - static_cast<int>(FloatSink::ScaleX)] = v;
                t->SetLocalScale(s);
                break;
            }
        }
    }
};

// The Euler sinks mix angles as plain numbers: halfway from 350 to 10 is 180, the long way round.
// RotationTrack is the one that takes the short way.
enum class VectorSink : unsigned char { Field, Position, LocalPosition, LocalScale, Euler, LocalEuler };

struct VectorTrack : LinearEnds<VectorTrack, Vector3> {
    void* object = nullptr;  // Vector3* or Transform*
    detail::Life* life = nullptr;
    Vector3 from;
    Vector3 to;
    VectorSink sink = VectorSink::Field;
    bool relative = false;
    bool fromSet = false;

    bool Alive() const { return AliveLife(life); }
    Vector3 Read() const {
        auto* t = static_cast<Transform*>(object);
        switch (sink) {
            case VectorSink::Field:
                return *static_cast<Vector3*>(object);
            case VectorSink::Position:
                return t->position();
            case VectorSink::LocalPosition:
                return t->localPosition();
            case VectorSink::LocalScale:
                return t->localScale();
            case VectorSink::Euler:
                return t->eulerAngles();
            case VectorSink::LocalEuler:
                return t->localEulerAngles();
        }
        return {};
    }
    void Write(Vector3 v) {
        auto* t = static_cast<Transform*>(object);
        switch (sink) {
            case VectorSink::Field:
                *static_cast<Vector3*>(object) = v;
                break;
            case VectorSink::Position:
                t->SetPosition(v);
                break;
            case VectorSink::LocalPosition:
                t->SetLocalPosition(v);
                break;
            case VectorSink::LocalScale:
                t->SetLocalScale(v);
                break;
            case VectorSink::Euler:
                t->SetEulerAngles(v);
                break;
            case VectorSink::LocalEuler:
                t->SetLocalEulerAngles(v);
                break;
        }
    }
};

// Shortest-way rotation (fast mode).
struct RotationTrack {
    Transform* object = nullptr;
    detail::Life* life = nullptr;
    Quaternion from;
    Quaternion to;
    bool local = false;
    bool relative = false;
    bool fromSet = false;

    bool Alive() const { return AliveLife(life); }
    // Read and Write follow the same `local` flag, so both ends and every written value are in one
    // space.
    Quaternion Read() const { return local ? object->localRotation() : object->rotation(); }
    void Write(Quaternion q) {
        if (local)
            object->SetLocalRotation(q);
        else
            object->SetRotation(q);
    }
    void Start() {
        if (fromSet) return;
        from = Read();
        // The offset is multiplied on the right of the start; quaternion products depend on order,
        // so swapping them would give another end.
        if (relative) to = from * to;
    }
    void Apply(float s) {
        // At exactly 0 and 1 the stored ends are written, free of slerp rounding; overshoot values
        // such as 1.1 go through the unclamped slerp.
        Write(s == 1.0f ? to : (s == 0.0f ? from : Quaternion::SlerpUnclamped(from, to, s)));
    }
    void SetFrom(Quaternion q) {
        const Quaternion current = Read();
        from = relative ? current * q : q;
        // `current` was read before Write changes the transform; reading it afterwards would make
        // both ends equal.
        to = current;
        fromSet = true;
        Write(from);
    }
};

}  // namespace engine::tween_detail
