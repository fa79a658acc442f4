/*
 * Runs the level tools from the command line and turns their results into text and exit codes.
 * Results go to stdout and errors of the map command to stderr. Exit code 1 means the levels or
 * the drawing failed, 2 that the command was used wrongly.
 */
#include "app/LevelTools.h"

#include <cstdio>
#include <exception>

#include "tools/LevelCheck.h"
#include "tools/LevelMap.h"

int RunLevelCheck(const std::filesystem::path& levelsDir) {
    const tools::LevelCheck check = tools::CheckLevels(levelsDir);
    for (const tools::LevelProblem& problem : check.problems) std::printf("%s\n", problem.Text().c_str());
    std::printf("noodle-runner: %d level file(s) checked in %s, %zu problem(s)\n", check.files,
                levelsDir.string().c_str(), check.problems.size());
    return check.problems.empty() ? 0 : 1;
}

int RunLevelMap(const std::filesystem::path& levelsDir, const std::string& level,
                const std::filesystem::path& png) {
    if (level.empty()) {
        std::fprintf(stderr, "noodle-runner: --level-map needs --level NAME (a scene of the level list)\n");
        return 2;
    }
    // DrawLevelMap reports failure by throwing; catching here gives the user the reason and exit
    // code 1 instead of an abort.
    try {
        const tools::LevelMapSize size = tools::DrawLevelMap(levelsDir, level, png);
        std::printf("noodle-runner: level map of %s written to %s (%dx%d)\n", level.c_str(),
                    png.string().c_str(), size.width, size.height);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "noodle-runner: %s\n", e.what());
        return 1;
    }
}
