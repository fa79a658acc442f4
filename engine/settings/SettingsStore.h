#pragma once
// The key-value settings store: one JSON object in a file, rewritten atomically on every change.
// An unreadable file is logged, kept aside and read as empty; a failed write is logged and the values
// stay in memory, so play goes on.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonWriter.h"

namespace engine {

class SettingsStore {
  public:
    SettingsStore() = default;  // in memory only
    explicit SettingsStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    // A stored value of another kind, or one the type cannot hold, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now. False (and an error line) when it could not be written.
    bool Save();
    const std::filesystem::path& path() const { return file_.path(); }

  private:
    void Load();

    io::AtomicFileWriter file_{{}};
    io::JsonWriter text_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace engine
