/*
 * Turns a folder choice into a path and does the disk work behind the SavePDP and LoadPDP
 * templates, without keeping state. A load runs through ReadText and then ParseText, a save
 * through WriteText. Trouble on the reading side ends in ReportUnreadable, which logs it and tries
 * to move the file aside; trouble on the writing side ends in an exception.
 */
#include "save/SaveLoadManager.h"

#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "engine/object/TypeName.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

namespace Orv {

namespace fs = std::filesystem;

std::string SaveLoadManager::GetPath(PathPrefixes pathPrefix) {
    switch (pathPrefix) {
        case PathPrefixes::DataPath:
            return engine::App::dataPath().string();
        case PathPrefixes::StreamingAssets:
            return engine::App::streamingAssetsPath().string();
        case PathPrefixes::GameFolder:
            // JSON_PREFIX brings its own slash, so a record here ends up at
            // ".../[Game]/Data//Data_PlayerData.json"; the doubled separator counts as one.
            return engine::App::dataPath().string() + "/[Game]/Data/";
        case PathPrefixes::PersistentDataPath:
        default:
            return engine::App::persistentDataPath().string();
    }
}

void SaveLoadManager::DeleteFile(const std::string& fileName, PathPrefixes pathPrefix) {
    std::error_code ec;
    // With the error code overload a missing file or a failed removal does not throw, and the
    // caller is not told.
    fs::remove(GetPath(pathPrefix) + JSON_PREFIX + fileName + ".json", ec);
}

std::optional<std::string> SaveLoadManager::ReadText(const std::string& path) {
    std::error_code ec;
    // A lookup that fails also yields false here, so it is treated like a missing file and gives
    // the default without a log entry.
    if (!fs::exists(path, ec)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = engine::io::ReadFile(path, &error);
    if (!text) ReportUnreadable(path, error);
    return text;
}

nlohmann::json SaveLoadManager::ParseText(const std::string& text, const std::string& path) {
    return engine::io::ParseJson(text, path);
}

void SaveLoadManager::WriteText(const std::string& path, const std::string& text) {
    std::string error = engine::io::WriteFileAtomic(path, text);
    // An empty string means the write succeeded; anything else is the reason that goes into the
    // exception.
    if (!error.empty()) ThrowWriteError(path, error);
}

void SaveLoadManager::ThrowWriteError(const std::string& path, const std::string& error) {
    throw SaveWriteError("Can not write file: " + path + "Error: " + error);
}

void SaveLoadManager::ReportUnreadable(const std::string& path, const std::string& error) {
    engine::Log::Error("Save file not found in " + path + "Error: " + error);
    // Keep the player's file: the next save would otherwise replace it with the default record.
    std::error_code ec;
    // If the file has vanished since the failure there is nothing to keep.
    if (!fs::exists(path, ec)) return;
    fs::path aside = engine::io::KeepAside(path);
    if (aside.empty())
        engine::Log::Error("Unreadable save file " + path + " could not be moved aside");
    else
        engine::Log::Warning("Unreadable save file " + path + " kept as " + aside.string());
}

// Rethrows the stored exception to reach its type and text. The pointer must not be null, which
// holds for the templates because they call this inside a catch block.
std::string SaveLoadManager::ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return engine::FullTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Orv
