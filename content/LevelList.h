#pragma once
// assets/levels/levels.json: the level scenes in play order with their kinds.
//   { "levels": [ { "scene": "TutorialLevel", "types": ["Tutorial"] }, { "scene": "Level1" }, ... ] }
// "types" is optional (a default level). Throws content::DataError on anything malformed.
#include <filesystem>
#include <memory>

#include "core/LevelData.h"

namespace content {

inline constexpr const char* kLevelListFile = "levels.json";

class JsonDocument;

std::shared_ptr<Orv::LevelData> LoadLevelList(const std::filesystem::path& file);
// The same from a parsed document.
std::shared_ptr<Orv::LevelData> ReadLevelList(const JsonDocument& doc);

}  // namespace content
