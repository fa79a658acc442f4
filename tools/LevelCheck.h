#pragma once
// Reads the level list and every level file it names, as the game does before it builds a level, and
// collects each problem with its file, place and reason. Nothing is built or played. A file stops at its
// first problem (what follows it cannot be trusted); every file is read.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct LevelProblem {
    std::string file;
    std::string place;
    std::string reason;
    std::string Text() const { return file + ": at " + place + ": " + reason; }
};

struct LevelCheck {
    int files = 0;  // read, the list included
    std::vector<LevelProblem> problems;
};

LevelCheck CheckLevels(const std::filesystem::path& levelsDir);

}  // namespace tools
