/*
 * Keeps settings in a JSON object in memory and writes the whole object back after each change.
 * Loading replaces the contents with the file's, or leaves them empty if the file is missing or
 * unreadable. Getters return the caller's default when a key is absent or its value has the wrong
 * type or doesn't fit.
 */
#include "engine/settings/SettingsStore.h"

#include <cmath>
#include <limits>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonText.h"
#include "engine/settings/Log.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void SettingsStore::Load() {
    // Start from an empty object: the early return and the failure path both rely on it, and keyed
    // access needs an object rather than an array or a number.
    data_ = nlohmann::json::object();
    std::error_code ec;
    // A missing file is normal, as on a first start, and isn't logged.
    if (!std::filesystem::exists(path(), ec)) return;
    std::string error;
    auto text = io::ReadFile(path(), &error);
    std::string reason;
    if (!text) {
        reason = error;
    } else {
        try {
            nlohmann::json parsed = io::ParseJson(*text, path().string());
            // Valid JSON can still be an array or a plain value, which can't hold keys, so it is
            // treated as unreadable.
            if (parsed.is_object()) {
                data_ = std::move(parsed);
                return;
            }
            reason = "not a JSON object";
        } catch (const io::DataError& e) {
            reason = "at " + e.path() + ": " + e.reason();
        }
    }
    // Move the bad file away before any setter saves, so that its contents can be kept rather than
    // overwritten.
    std::filesystem::path aside = io::KeepAside(path());
    Log::Error("Settings file " + path().string() + " is unreadable (" + reason + "); " +
               (aside.empty() ? std::string("could not move it aside") : "kept as " + aside.string()) +
               ", starting with empty settings");
}

bool SettingsStore::HasKey(const std::string& key) const {
    return data_.contains(key);
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = data_.find(key);
    // Text and fractional numbers give the default: a stored 2.0 is not an integer here.
    if (it == data_.end() || !it->is_number_integer()) return defaultValue;
    // A value no int holds is as unreadable as text would be.
    if (it->is_number_unsigned())
        return it->get<unsigned long long>() <=
                       static_cast<unsigned long long>(std::numeric_limits<int>::max())
                   ? it->get<int>()
                   : defaultValue;
    // Signed values are checked at full width before narrowing, so -3000000000 gives the default
    // instead of wrapping.
    const long long v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = data_.find(key);
    // Integers are accepted as well, so a stored 3 reads as 3.0f.
    if (it == data_.end() || !it->is_number()) return defaultValue;
    const double v = it->get<double>();
    // The negated test also rejects NaN, for which each comparison is false. 1e39 exceeds the
    // float range and gives the default.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(v);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void SettingsStore::SetInt(const std::string& key, int value) {
    data_[key] = value;
    Save();
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    data_[key] = value;
    Save();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    data_[key] = value;
    Save();
}

void SettingsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so the file isn't rewritten.
    if (data_.erase(key) > 0) Save();
}

void SettingsStore::DeleteAll() {
    data_ = nlohmann::json::object();
    Save();
}

bool SettingsStore::Save() {
    // A store without a path lives in memory only, so there is nothing to write and saving
    // succeeds.
    if (path().empty()) return true;
    // An empty string from Write means success. On failure the values stay in memory, and a later
    // save writes them again.
    std::string error = file_.Write(text_.Line(data_, 2));
    if (!error.empty()) {
        Log::Error("Settings could not be saved: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
