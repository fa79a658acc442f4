#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// Readable class name of a dynamic type, without namespaces ("GameManager", "Orv::Core::X" -> "X").
std::string ShortTypeName(const std::type_info& type);
// Readable class name with namespaces.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
