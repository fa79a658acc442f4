#pragma once
// Hash of tween ids, looked up by string_view so Kill(id) never builds a string.
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine::tween_detail {
struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace engine::tween_detail

#ifdef __GLIBCXX__
// Keep each node's hash, as the library does for std::string keys: a bucket walk then compares hashes
// before it touches a key's characters.
template <>
struct std::__is_fast_hash<engine::tween_detail::IdHash> : std::false_type {};
#endif
