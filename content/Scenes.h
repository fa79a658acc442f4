#pragma once
// The build list and its scene builders. "Boot" (index 0) holds the managers, "OrvUI" and "Effects" sit
// beside it, each level scene is built from assets/levels/<name>.json, and "Test" is the test scene.
#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kUiScene = "OrvUI";
inline constexpr const char* kEffectsScene = "Effects";
inline constexpr const char* kTestScene = "Test";

// engine::App::dataPath()/levels
std::filesystem::path LevelsDir();

// Registers Boot, OrvUI, Effects, the levels of levels.json in list order, then Test. When the level list
// cannot be read, the error is logged, no level scene is registered and building Boot fails with it.
// With a `startScene`, boot opens that scene instead of the stored level.
void RegisterBuildList(engine::World& world, const std::string& startScene = {});

}  // namespace content
