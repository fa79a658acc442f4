#pragma once
// Coins earned while the app was closed: 10 a minute since the last pause or quit, at most 50000. The
// amount is worked out once, when the manager is created, from the record's UTC stamp (or, in a record
// without one, its local text); the logout time is saved on pause and quit.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "save/OfflineIncomeData.h"

namespace Orv::OfflineIncomeSystem {

using OfflineIncomeRecord = OfflineIncomeData;

class OfflineIncomeManager : public Orv::Utilities::Singleton<OfflineIncomeManager> {
  public:
    static inline const std::string SAVE_FILE_NAME = "OfflineIncomeData";
    static constexpr float MAXIMUM_OFFLINE_INCOME = 50000.0f;
    static constexpr float OFFLINE_INCOME_MULTIPLIER = 10.0f;

    // Loaded on first read; a file holding JSON null gives a fresh record.
    OfflineIncomeRecord& OfflineIncomeData();
    const std::optional<double>& OfflineIncome() const { return offlineIncome_; }

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    std::optional<double> GetOfflineIncome();
    // Throws SaveWriteError when the record cannot be written.
    void SaveLogoutDate();
    void SetOfflineIncome(std::optional<double> v) { offlineIncome_ = v; }

    std::optional<OfflineIncomeRecord> _offlineIncomeData;
    std::optional<double> offlineIncome_;
};

}  // namespace Orv::OfflineIncomeSystem
