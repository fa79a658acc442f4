/*
 * Builds a throwaway assets folder and points the App at it. The constructor copies the shipped
 * data and writes the level files and their list; Use then makes the App read from the folder,
 * which must outlive that use because its TempDir deletes it.
 */
#include "support/LevelFolder.h"

#include <fstream>

#include "engine/settings/App.h"

namespace testing_support {

std::string ShortLevel(const std::string& name) {
    // The name goes in unescaped, so it must hold no quotes or backslashes. Tests rely on this
    // text: one replaces the exact threshold entry, and the machine must stay at index 5 of
    // trackObjects, with two bottles before it.
    return R"({ "name": ")" + name + R"(", "version": 1,
  "track": { "points": [[0,0,0],[0,0,10],[0,0,20],[0,0,30],[0,0,40],[0,0,50],[0,0,60],[0,0,70],[0,0,80],[0,0,90],[0,0,100]] },
  "items": [{ "kind": "ground", "from": 0, "to": 1, "width": 8 }],
  "trackObjects": [
    { "kind": "gate", "stat": "fireRate", "value": 10, "percent": 0.15, "offset": [-1.2, 0] },
    { "kind": "gate", "stat": "fireRate", "value": -10, "percent": 0.15, "offset": [1.2, 0] },
    { "kind": "conveyor", "from": 0.3, "to": 0.95 },
    { "kind": "bottle", "percent": 0.4, "offset": [-1.2, 0] },
    { "kind": "bottle", "percent": 0.5, "offset": [1.2, 0] },
    { "kind": "machine", "side": "left", "percent": 0.6, "walls": [{ "threshold": 1, "tier": 0, "percent": 0.65 }] },
    { "kind": "bottle", "percent": 0.8 }
  ],
  "endGame": { "percent": 0.93 },
  "money": [{ "percent": 0.25, "offset": 1.2, "count": 6 }]
})";
}

LevelFolder::LevelFolder(const std::vector<std::pair<std::string, std::optional<std::string>>>& levels) {
    // The parameter hides the method levels(), hence this->. Without levels the subfolder is not
    // made, and a test that wants one creates it.
    std::filesystem::create_directories(levels.empty() ? path() : this->levels());
    std::filesystem::copy(AssetsDir() / "data", path() / "data", std::filesystem::copy_options::recursive);
    if (levels.empty()) return;
    std::string list = R"({ "levels": [)";
    for (size_t i = 0; i < levels.size(); ++i) {
        list += std::string(i ? ", " : "") + R"({ "scene": ")" + levels[i].first + R"(" })";
        // A level without text is still listed, which gives a list entry whose file is missing.
        if (levels[i].second) Write("levels/" + levels[i].first + ".json", *levels[i].second);
    }
    Write("levels/levels.json", list + "] }");
}

void LevelFolder::Write(const std::string& file, const std::string& text) const {
    std::ofstream(path() / file) << text;
}

void LevelFolder::Use(const std::filesystem::path& dataDir) const {
    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    config.dataPath = path();
    engine::App::Configure(config);
}

}  // namespace testing_support
