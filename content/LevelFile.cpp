/*
 * Reads one level's JSON into a LevelLayout, stopping at the first error. Version and name are
 * checked before the sections, so a file of another format or level fails with that reason and not
 * with a confusing one from deeper down.
 */
#include "content/LevelFile.h"

#include "content/EndGameLayoutReader.h"
#include "content/JsonReader.h"
#include "content/LevelLookReader.h"
#include "content/TrackLayoutReader.h"
#include "content/TrackObjectsReader.h"

namespace content {

LevelLayout LoadLevelLayout(const std::filesystem::path& file, const std::string& sceneName) {
    return ReadLevelLayout(JsonDocument::Load(file), sceneName);
}

LevelLayout ReadLevelLayout(const JsonDocument& doc, const std::string& sceneName) {
    JsonValue root = doc.root();
    LevelLayout layout;

    JsonValue version = root.Field("version");
    layout.version = version.Int();
    if (layout.version != LevelLayout::kVersion)
        version.Fail("unsupported version " + std::to_string(layout.version) + " (expected " +
                     std::to_string(LevelLayout::kVersion) + ")");

    JsonValue name = root.Field("name");
    layout.name = name.NonEmptyString();
    if (layout.name != sceneName)
        name.Fail("names level \"" + layout.name + "\", expected \"" + sceneName + "\"");
    layout.track = ReadTrackLayout(root);
    // The order matters: track objects are read against the track, and the end game is checked
    // against both, so each must already be in the layout.
    layout.trackObjects = ReadTrackObjects(root, layout.track);
    ReadEndGameLayout(root, layout);
    ReadLevelLook(root, layout);
    return layout;
}

}  // namespace content
