// Data_PlayerData.json and Data_OfflineIncomeData.json: any bytes give a record (or the default, with the
// file kept aside), balances within what the game keeps, and a record that saves and loads back the same.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/sdk/Culture.h"
#include "engine/settings/App.h"
#include "save/OfflineIncomeData.h"
#include "save/PlayerData.h"
#include "save/SaveLoadManager.h"

using Orv::PathPrefixes;
using Orv::SaveLoadManager;
using Orv::OfflineIncomeSystem::OfflineIncomeData;
using Orv::Utilities::PlayerData;

namespace {
// Set once at start-up and reused for every input.
std::filesystem::path g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    g_folder = fuzz::ScratchFolder("saves");
    engine::AppConfig config;
    // Points the game's persistent data path at the scratch folder, so SaveLoadManager reads the
    // files written by the harness. This has to happen before the first load.
    config.persistentDataPath = g_folder;
    engine::App::Configure(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Clears whatever the previous input left, including saves and files kept aside, so a result
    // depends on the current bytes alone.
    fuzz::Empty(g_folder);
    fuzz::WriteBytes(g_folder / "Data_PlayerData.json", data, size);
    if (auto player =
            SaveLoadManager::LoadPDP("PlayerData", PlayerData(), PathPrefixes::PersistentDataPath)) {
        // Negating the range also catches a NaN balance, which would slip past separate below and
        // above tests.
        for (const auto& [type, balance] : player->CurrencyData())
            if (!(balance >= 0.0 && balance <= PlayerData::kMaxBalance))
                fuzz::Broken("a balance the game does not keep", std::to_string(balance));
        // Saving replaces the fuzzed bytes with the game's own output, so the second load tests
        // the writer and reader as a pair. The balances must match exactly, without a tolerance.
        SaveLoadManager::SavePDP(*player, "PlayerData", PathPrefixes::PersistentDataPath);
        auto again = SaveLoadManager::LoadPDP("PlayerData", PlayerData(), PathPrefixes::PersistentDataPath);
        if (!again || again->CurrencyData() != player->CurrencyData())
            fuzz::Broken("a record that does not load back");
    }

    // The same bytes are tried again as the other record, from an empty folder, so the player save
    // cannot affect this half.
    fuzz::Empty(g_folder);
    fuzz::WriteBytes(g_folder / "Data_OfflineIncomeData.json", data, size);
    if (auto offline = SaveLoadManager::LoadPDP("OfflineIncomeData", OfflineIncomeData(),
                                                PathPrefixes::PersistentDataPath)) {
        (void)engine::sdk::Culture::ParseDateTime(offline->LogoutDate());
        (void)engine::sdk::Culture::ParseUtcStamp(offline->LogoutDateUtc());
        SaveLoadManager::SavePDP(*offline, "OfflineIncomeData", PathPrefixes::PersistentDataPath);
        // The two date strings are compared as stored text, so they must survive the round trip
        // even when they do not parse as dates.
        auto again = SaveLoadManager::LoadPDP("OfflineIncomeData", OfflineIncomeData(),
                                              PathPrefixes::PersistentDataPath);
        if (!again || again->LogoutDate() != offline->LogoutDate() ||
            again->LogoutDateUtc() != offline->LogoutDateUtc())
            fuzz::Broken("a record that does not load back");
    }
    return 0;
}
