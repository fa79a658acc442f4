/*
 * Turns the level list into LevelData, keeping the file's order. Each entry is checked and
 * completed before it is added, and rules about the list as a whole are checked after the loop.
 * The first violation throws, so a caller never gets a partial list.
 */
#include "content/LevelList.h"

#include <set>

#include "content/JsonReader.h"

namespace content {

namespace {
Orv::LevelType ParseLevelType(const JsonValue& value) {
    const std::string name = value.String();
    if (name == "Default") return Orv::LevelType::Default;
    if (name == "Tutorial") return Orv::LevelType::Tutorial;
    // The match is exact and case-sensitive, so "tutorial" fails. Fail never returns, which is why
    // no return follows.
    value.Fail("unknown level type \"" + name + "\" (expected \"Default\" or \"Tutorial\")");
}
}  // namespace

std::shared_ptr<Orv::LevelData> LoadLevelList(const std::filesystem::path& file) {
    return ReadLevelList(JsonDocument::Load(file));
}

std::shared_ptr<Orv::LevelData> ReadLevelList(const JsonDocument& doc) {
    JsonValue levels = doc.root().Field("levels");
    auto data = std::make_shared<Orv::LevelData>();
    std::set<std::string> seen;
    bool anyDefault = false;
    for (const JsonValue& item : levels.Items()) {
        Orv::Level level = data->CreateLevel();
        JsonValue scene = item.Field("scene");
        level.LoadLevelID = scene.NonEmptyString();
        // The scene controller finds level scenes by this part of their name.
        if (level.LoadLevelID.find("Level") == std::string::npos)
            scene.Fail("a level scene name must contain \"Level\"");
        if (!seen.insert(level.LoadLevelID).second)
            scene.Fail("level \"" + level.LoadLevelID + "\" is listed twice");
        if (item.Has("types"))
            for (const JsonValue& type : item.Field("types").Items())
                level.LevelTypes.push_back(ParseLevelType(type));
        // Asked only after the types are filled in, since the answer depends on them.
        anyDefault = anyDefault || !level.IsTutorial();
        data->Levels.push_back(std::move(level));
    }
    // Checked before anyDefault, which is also false for an empty list and would give the less
    // fitting message.
    if (data->Levels.empty()) levels.Fail("the level list must hold at least one level");
    // Looping plays the non-tutorial levels only.
    if (!anyDefault) levels.Fail("the level list needs at least one level that is not a tutorial");
    return data;
}

}  // namespace content
