/*
 * Keeps the app's names, folders, flags and settings store in one process-wide state. Configure
 * fills in defaults, creates the persistent folder and opens the store inside it, so it belongs
 * before other uses. Without it, settings() falls back to a store in memory, and
 * persistentDataPath() configures with defaults by itself.
 */
#include "engine/settings/App.h"

#include <cstdlib>

#ifndef NOODLE_COMPANY_NAME
#define NOODLE_COMPANY_NAME "Ostrel Games"
#endif
#ifndef NOODLE_PRODUCT_NAME
#define NOODLE_PRODUCT_NAME "Noodle Runner"
#endif

namespace engine {

namespace {
struct AppState {
    std::string company = NOODLE_COMPANY_NAME;
    std::string product = NOODLE_PRODUCT_NAME;
    std::filesystem::path persistent;
    std::filesystem::path data;
    std::filesystem::path streaming;
    bool playing = false;
    bool quit = false;
    std::unique_ptr<SettingsStore> settings;
};

// A function-local static is built on first call, so other static initialisers can use App safely.
AppState& State() {
    static AppState state;
    return state;
}

std::filesystem::path DefaultPersistent(const std::string& company, const std::string& product) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A variable set to an empty string counts as unset. With only HOME=/home/u, the base is
    // /home/u/.local/share; with neither variable, it is the temporary folder.
    if (xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else base = std::filesystem::temp_directory_path();
    return base / company / product;
}
}  // namespace

std::string App::DefaultCompanyName() { return NOODLE_COMPANY_NAME; }

std::filesystem::path App::PersistentDataPathFor(const AppConfig& config) {
    // An explicit path is used as is, with no company or product folder appended.
    if (!config.persistentDataPath.empty()) return config.persistentDataPath;
    return DefaultPersistent(
        config.companyName.empty() ? std::string(NOODLE_COMPANY_NAME) : config.companyName,
        config.productName.empty() ? std::string(NOODLE_PRODUCT_NAME) : config.productName);
}

void App::Configure(const AppConfig& config) {
    AppState& s = State();
    s.company = config.companyName.empty() ? std::string(NOODLE_COMPANY_NAME) : config.companyName;
    s.product = config.productName.empty() ? std::string(NOODLE_PRODUCT_NAME) : config.productName;
    s.persistent = PersistentDataPathFor(config);
    s.data = config.dataPath;
    // With dataPath "game" and no streaming path, this gives "game/StreamingAssets".
    s.streaming = config.streamingAssetsPath.empty() ? config.dataPath / "StreamingAssets"
                                                     : config.streamingAssetsPath;
    s.quit = false;
    std::error_code ec;
    // The folder must exist before the store writes there. The error_code overload reports failure
    // without throwing, so configuration carries on.
    std::filesystem::create_directories(s.persistent, ec);
    // This destroys the previous store, so a reference from an earlier settings() call must not be
    // kept across Configure.
    s.settings = std::make_unique<SettingsStore>(s.persistent / kSettingsFileName);
}

const std::string& App::companyName() { return State().company; }
const std::string& App::productName() { return State().product; }
const std::filesystem::path& App::persistentDataPath() {
    // First use without Configure creates the default folder on disk and replaces a store that
    // settings() may already have made.
    if (State().persistent.empty()) Configure({});
    return State().persistent;
}
const std::filesystem::path& App::dataPath() { return State().data; }
const std::filesystem::path& App::streamingAssetsPath() { return State().streaming; }
bool App::isPlaying() { return State().playing; }
void App::SetPlaying(bool playing) { State().playing = playing; }
void App::Quit() { State().quit = true; }
bool App::quitRequested() { return State().quit; }

SettingsStore& App::settings() {
    if (!State().settings) {
        // Not configured (a unit test without a data folder): an in-memory store.
        State().settings = std::make_unique<SettingsStore>();
    }
    return *State().settings;
}

}  // namespace engine
