// settings.json: any bytes give a store whose values read safely as any type, and whose counters, once
// raised, are written and read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/math/SaturatingAdd.h"
#include "engine/settings/SettingsStore.h"

namespace {
std::filesystem::path g_folder;
// The keys are asked for by name, so an input reaches the typed getters with real values only if
// it contains one of them.
const char* const kKeys[] = {"LastLevel", "FakeLevel", "UserID", "LoginCount", "IsLooping", "Income", "v"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    g_folder = fuzz::ScratchFolder("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Empty(g_folder);
    const std::filesystem::path file = g_folder / "settings.json";
    fuzz::WriteBytes(file, data, size);
    int count = 0;
    {
        // The inner block ends this store's life before a second one opens the same path.
        engine::SettingsStore store(file);
        for (const char* key : kKeys) {
            (void)store.HasKey(key);
            (void)store.GetInt(key, 7);
            (void)store.GetFloat(key, 7.0f);
            (void)store.GetString(key, "none");
        }
        // Adding plainly to the largest int would overflow, which is undefined for signed values.
        // A stored 5 becomes 6, and a missing counter starts from the default 1 and becomes 2.
        count = engine::SaturatingAdd(store.GetInt("LoginCount", 1), 1);
        store.SetInt("LoginCount", count);
    }
    engine::SettingsStore reopened(file);
    // The read gives no default of 1 here, so a lost counter does not pass for the raised one.
    if (reopened.GetInt("LoginCount") != count) fuzz::Broken("a counter that did not come back");
    return 0;
}
