#pragma once
// The only code that touches save files: one record per JSON file, "<folder>/Data_<name>.json".
// Records are written compactly through WriteFileAtomic, so a crash leaves the old file or the new one.
// Reading never throws: a missing file gives the default; an unreadable one is logged, kept aside under
// a new name (so the next save cannot destroy it) and gives the default. A file holding JSON null gives
// no record (nullopt). A failed write throws SaveWriteError and leaves the old file as it was.
//
// A record type T needs nlohmann to_json/from_json; from_json should throw on members of the wrong type.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "save/PathPrefixes.h"

namespace Orv {

class SaveWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveLoadManager {
  public:
    static constexpr const char* JSON_PREFIX = "/Data_";

    template <class T>
    static bool SavePDP(const T& data, const std::string& fileName, PathPrefixes pathPrefix) {
        return Save(data, GetPath(pathPrefix) + JSON_PREFIX + fileName + ".json");
    }
    template <class T>
    static std::optional<T> LoadPDP(const std::string& fileName, T _default, PathPrefixes pathPrefix) {
        return Load<T>(GetPath(pathPrefix) + JSON_PREFIX + fileName + ".json", std::move(_default));
    }
    static void DeleteFile(const std::string& fileName, PathPrefixes pathPrefix);

    // The folder of a prefix, without a trailing separator except for GameFolder.
    static std::string GetPath(PathPrefixes pathPrefix);

  private:
    template <class T>
    static bool Save(const T& saveData, const std::string& pathFileName) {
        std::string text;
        try {
            text = nlohmann::json(saveData).dump();
        } catch (...) {
            ThrowWriteError(pathFileName, ErrorText(std::current_exception()));
        }
        WriteText(pathFileName, text);
        return true;
    }

    template <class T>
    static std::optional<T> Load(const std::string& pathFileName, T _default) {
        std::optional<std::string> text = ReadText(pathFileName);
        if (!text) return _default;
        try {
            nlohmann::json json = ParseText(*text, pathFileName);
            if (json.is_null()) return std::nullopt;
            T record = _default;
            json.get_to(record);
            return record;
        } catch (...) {
            ReportUnreadable(pathFileName, ErrorText(std::current_exception()));
            return _default;
        }
    }

    // nullopt when there is no file (silently) or it cannot be read (logged and kept aside).
    static std::optional<std::string> ReadText(const std::string& path);
    // Throws engine::io::DataError (file, byte, reason) for anything that is not JSON.
    static nlohmann::json ParseText(const std::string& text, const std::string& path);
    static void WriteText(const std::string& path, const std::string& text);
    [[noreturn]] static void ThrowWriteError(const std::string& path, const std::string& error);
    static void ReportUnreadable(const std::string& path, const std::string& error);
    static std::string ErrorText(std::exception_ptr error);
};

}  // namespace Orv
