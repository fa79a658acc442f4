#pragma once
// One level's layout, read from assets/levels/<scene>.json before anything of the scene is built.
//   { "name": "Level1", "version": 1 }
// Later parts of the layout (track, items) are read here as further fields.
#include <filesystem>
#include <string>

namespace content {

struct LevelLayout {
    static constexpr int kVersion = 1;

    std::string name;
    int version = kVersion;
};

// Throws content::DataError naming the file, the JSON path and the reason.
LevelLayout LoadLevelLayout(const std::filesystem::path& file, const std::string& sceneName);

}  // namespace content
