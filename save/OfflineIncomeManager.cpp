/*
 * Turns the time since the saved logout into an amount of coins and saves a new logout time on
 * pause and quit. OnCreate computes the amount from the record, which is loaded once and kept;
 * SaveLogoutDate later changes that same copy and writes it out. The amount is held apart from the
 * record, so a pause does not alter it.
 */
#include "save/OfflineIncomeManager.h"

#include <algorithm>
#include <chrono>

#include "engine/sdk/Culture.h"
#include "engine/sdk/LocalClock.h"
#include "save/SaveLoadManager.h"

namespace Orv::OfflineIncomeSystem {

OfflineIncomeRecord& OfflineIncomeManager::OfflineIncomeData() {
    if (!_offlineIncomeData) {
        auto loaded = SaveLoadManager::LoadPDP<OfflineIncomeRecord>(SAVE_FILE_NAME, OfflineIncomeRecord{},
                                                                    PathPrefixes::PersistentDataPath);
        _offlineIncomeData = loaded ? *loaded : OfflineIncomeRecord{};
    }
    return *_offlineIncomeData;
}

void OfflineIncomeManager::OnCreate() {
    SetOfflineIncome(GetOfflineIncome());
}

std::optional<double> OfflineIncomeManager::GetOfflineIncome() {
    using engine::sdk::Culture;
    using engine::sdk::LocalClock;
    const OfflineIncomeRecord& record = OfflineIncomeData();
    std::chrono::milliseconds away;
    // An empty or unparsable stamp leads to the local text; when that fails too, the result is
    // nullopt rather than 0.
    if (auto utc = Culture::ParseUtcStamp(record.LogoutDateUtc())) {
        away = LocalClock::UtcNow() - *utc;
    } else {
        if (record.LogoutDate().empty()) return std::nullopt;
        std::optional<engine::sdk::LocalDateTime> logout = Culture::ParseDateTime(record.LogoutDate());
        if (!logout) return std::nullopt;
        away = LocalClock::Now() - *logout;
    }
    double minutes = std::chrono::duration<double, std::ratio<60>>(away).count();
    float amount = static_cast<float>(minutes * OFFLINE_INCOME_MULTIPLIER);
    // 90 minutes away give 90 * 10 = 900, and the cap is reached after 5000 minutes. A clock set
    // back makes the time negative, which the lower bound turns into 0.
    amount = std::clamp(amount, 0.0f, MAXIMUM_OFFLINE_INCOME);
    return static_cast<double>(amount);
}

void OfflineIncomeManager::OnAppPause(bool paused) {
    if (paused) SaveLogoutDate();
}

void OfflineIncomeManager::OnAppQuit() {
    SaveLogoutDate();
}

void OfflineIncomeManager::SaveLogoutDate() {
    OfflineIncomeData().SetLogoutDate(engine::sdk::Culture::FormatDateTime(engine::sdk::LocalClock::Now()));
    OfflineIncomeData().SetLogoutDateUtc(
        engine::sdk::Culture::FormatUtcStamp(engine::sdk::LocalClock::UtcNow()));
    SaveLoadManager::SavePDP(OfflineIncomeData(), SAVE_FILE_NAME, PathPrefixes::PersistentDataPath);
}

}  // namespace Orv::OfflineIncomeSystem
