/*
 * Turns type_info into readable names through the C++ ABI demangler, falling back to the raw name
 * when that fails.
 */
#include "engine/object/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Strip template arguments' namespaces are kept; only the outer qualification goes.
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        // A :: inside angle brackets doesn't move the cut: "a::Box<b::Item>" becomes
        // "Box<b::Item>".
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 1;
    }
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace engine
