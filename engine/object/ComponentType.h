#pragma once
// Component lookup by type without dynamic_cast in the hot path. Every class that a lookup names gets a
// small id the first time it is named (TypeIdOf). Every concrete component class gets one ComponentType,
// set on each of its components when it is added; the record learns, for each id asked of it, where that
// class sits inside it (its own class, a base or an interface) or that it is none of them. The first
// lookup of a pair casts once and remembers the answer; every later one reads it from a flat table.
//
// The offset of a base inside a component depends only on the component's concrete class, so one
// answer per pair holds for every component of that class.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

using TypeId = std::uint32_t;

namespace detail {
TypeId NextTypeId();
}

// A small id per class, assigned once, on first use.
template <class T>
TypeId TypeIdOf() {
    static const TypeId id = detail::NextTypeId();
    return id;
}

class ComponentType {
  public:
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // The record of the concrete class T.
    template <class T>
    static ComponentType& Of() {
        static ComponentType type(typeid(T));
        return type;
    }

    const std::type_info& info() const { return info_; }

    // `c`, a component of this record's class, as a T; nullptr when its class is not a T.
    template <class T>
    T* Cast(Component* c) {
        const TypeId want = TypeIdOf<T>();
        if (want < offsets_.size()) {
            const std::int32_t offset = offsets_[want];
            if (offset == kNotA) return nullptr;
            if (offset != kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
        }
        T* t = dynamic_cast<T*>(c);
        Remember(want, t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c))
                         : kNotA);
        return t;
    }

  private:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNotA = INT32_MIN + 1;

    explicit ComponentType(const std::type_info& info) : info_(info) {}
    void Remember(TypeId id, std::int32_t offset);

    const std::type_info& info_;
    std::vector<std::int32_t> offsets_;  // by the asked class's id
};

}  // namespace engine
