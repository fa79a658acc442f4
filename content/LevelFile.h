#pragma once
// One level's layout, read from assets/levels/<scene>.json before anything of the scene is built.
//   { "name": "Level1", "version": 1, "track": {...}, "items": [...], "movement": {...}, "clamp": {...},
//     "trackObjects": [...], "endGame": {...}, "money": [...], "look": {...} }
// The runner part (track, items along it, movement and clamp data) is described in TrackLayout.h, the
// gates, bottles, machines and conveyor lanes under "trackObjects" in TrackObjects.h, the end game and the
// money pickups in EndGameLayout.h, the colours and the scenery in LevelLook.h.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/EndGameLayout.h"
#include "content/LevelLook.h"
#include "content/TrackLayout.h"
#include "content/TrackObjects.h"

namespace content {

struct LevelLayout {
    static constexpr int kVersion = 1;

    std::string name;
    int version = kVersion;
    TrackLayout track;
    TrackObjects trackObjects;
    std::optional<EndGameLayout> endGame;  // none in a level that ends at a finish
    std::vector<MoneyRow> money;
    LevelLook look;
};

// Throws content::DataError naming the file, the JSON path and the reason.
LevelLayout LoadLevelLayout(const std::filesystem::path& file, const std::string& sceneName);
class JsonDocument;
// The same from a parsed document.
LevelLayout ReadLevelLayout(const JsonDocument& doc, const std::string& sceneName);

}  // namespace content
