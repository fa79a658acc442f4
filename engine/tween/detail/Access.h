#pragma once
// Ways a ValueTrack reads and writes its value: Get() and Set(v).
#include <functional>
#include <type_traits>

#include "engine/object/Transform.h"
#include "engine/render/Material.h"

namespace engine::tween_detail {

// A plain field, kept alive by the object the tween is bound to.
template <class V>
struct FieldAccess {
    V* field;
    V Get() const { return *field; }
    void Set(V v) const { *field = v; }
};

// A getter and setter of an object, such as a transform's local position or a canvas group's alpha.
template <class T, class V>
struct MemberAccess {
    T* object;
    V (T::*get)() const;
    void (T::*set)(V);
    V Get() const { return (object->*get)(); }
    void Set(V v) const { (object->*set)(v); }
};

// One axis of a transform's vector, such as the world position's y.
struct AxisAccess {
    Transform* transform;
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
    int axis;
    float Get() const { return (transform->*get)()[axis]; }
    void Set(float v) const {
        Vector3 value = (transform->*get)();
        value[axis] = v;
        (transform->*set)(value);
    }
};

// A colour or float property of a material, by property id.
template <class V>
struct MaterialAccess {
    Material* material;
    int property;
    V Get() const {
        if constexpr (std::is_same_v<V, Color>)
            return material->GetColor(property);
        else
            return material->GetFloat(property);
    }
    void Set(V v) const {
        if constexpr (std::is_same_v<V, Color>)
            material->SetColor(property, v);
        else
            material->SetFloat(property, v);
    }
};

// The caller's getter and setter.
template <class V>
struct FunctionAccess {
    std::function<V()> getter;
    std::function<void(V)> setter;
    V Get() const { return getter(); }
    void Set(V v) const { setter(v); }
};

}  // namespace engine::tween_detail
