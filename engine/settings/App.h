#pragma once
// App services: folders, company and product name, the playing flag, the settings store.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace engine {

struct AppConfig {
    std::string companyName;  // empty: the build's company name
    std::string productName;  // empty: "Noodle Runner"
    std::filesystem::path persistentDataPath;  // empty: $XDG_DATA_HOME/<company>/<product>
    std::filesystem::path dataPath;            // the game's read-only assets
    std::filesystem::path streamingAssetsPath;
};

class App {
public:
    static constexpr const char* kSettingsFileName = "settings.json";

    // Sets the folders and opens the settings store of the persistent folder.
    static void Configure(const AppConfig& config);
    // The persistent folder Configure would choose, without touching anything.
    static std::filesystem::path PersistentDataPathFor(const AppConfig& config);
    static const std::string& companyName();
    static const std::string& productName();
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& dataPath();
    static const std::filesystem::path& streamingAssetsPath();
    static bool isPlaying();
    static void SetPlaying(bool playing);
    static void Quit();
    static bool quitRequested();

    static SettingsStore& settings();
    static std::string DefaultCompanyName();
};

// The key-value settings store of the app, by the names game code uses.
struct Settings {
    static bool HasKey(const std::string& key) { return App::settings().HasKey(key); }
    static int GetInt(const std::string& key, int d = 0) { return App::settings().GetInt(key, d); }
    static void SetInt(const std::string& key, int v) { App::settings().SetInt(key, v); }
    static float GetFloat(const std::string& key, float d = 0) { return App::settings().GetFloat(key, d); }
    static void SetFloat(const std::string& key, float v) { App::settings().SetFloat(key, v); }
    static std::string GetString(const std::string& key, const std::string& d = "") {
        return App::settings().GetString(key, d);
    }
    static void SetString(const std::string& key, const std::string& v) { App::settings().SetString(key, v); }
    static void DeleteKey(const std::string& key) { App::settings().DeleteKey(key); }
    static void Save() { App::settings().Save(); }
};

}  // namespace engine
