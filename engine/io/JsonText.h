#pragma once
// Every reader of the game's JSON files parses through here, so no failure of the JSON library escapes as
// its own exception: bad syntax, a number beyond a double (1e400), text that is not UTF-8, or nesting
// deeper than any file of ours needs all become a DataError naming the file, the byte and the reason.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::io {

// Deeper documents are refused: code that walks a document (dump, copy, compare) recurses per level.
inline constexpr std::size_t kMaxJsonDepth = 64;

nlohmann::json ParseJson(std::string_view text, const std::string& file);

}  // namespace engine::io
