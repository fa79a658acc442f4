#pragma once
// The level designer's commands: --check-levels and --level-map. Each returns the process exit code.
#include <filesystem>
#include <string>

// Prints every problem of the level list and the level files, "file: at place: reason" a line, and a
// count; 1 when there is any.
int RunLevelCheck(const std::filesystem::path& levelsDir);

// Writes the level's map to `png`; 1, saying why, when the level cannot be read or the file written.
int RunLevelMap(const std::filesystem::path& levelsDir, const std::string& level,
                const std::filesystem::path& png);
