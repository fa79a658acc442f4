/*
 * Reads a level directory through the game's own loaders and gathers what they throw into one
 * report. The list is read first because it names the level files, and each of those is then tried
 * on its own, so one bad file does not hide the next.
 */
#include "tools/LevelCheck.h"

#include <exception>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "content/LevelList.h"
#include "core/LevelData.h"

namespace tools {

namespace {

template <class Read>
bool Check(const std::filesystem::path& file, LevelCheck& check, Read read) {
    // Counted before the read, so a file that fails is included.
    ++check.files;
    try {
        read();
        return true;
    } catch (const content::DataError& e) {
        check.problems.push_back({e.file(), e.path(), e.reason()});
    } catch (const std::exception& e) {
        check.problems.push_back({file.string(), "$", e.what()});
    }
    return false;
}

}  // namespace

LevelCheck CheckLevels(const std::filesystem::path& levelsDir) {
    LevelCheck check;
    const std::filesystem::path list = levelsDir / content::kLevelListFile;
    std::shared_ptr<Orv::LevelData> levels;
    // Without the list there are no names to follow, so the report ends with one file.
    if (!Check(list, check, [&] { levels = content::LoadLevelList(list); })) return check;
    for (const Orv::Level& level : levels->Levels) {
        const std::filesystem::path file = levelsDir / (level.LoadLevelID + ".json");
        Check(file, check, [&] { content::LoadLevelLayout(file, level.LoadLevelID); });
    }
    return check;
}

}  // namespace tools
