#pragma once
// The offline-income record: {"LogoutDate":"12/22/2026 21:05:00"}, or "" before the first pause or quit.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Orv::OfflineIncomeSystem {

class OfflineIncomeData {
  public:
    const std::string& LogoutDate() const { return logoutDate_; }
    void SetLogoutDate(std::string date) { logoutDate_ = std::move(date); }

  private:
    std::string logoutDate_;
};

// A null LogoutDate reads as empty; other non-text values are an error.
void to_json(nlohmann::json& j, const OfflineIncomeData& data);
void from_json(const nlohmann::json& j, OfflineIncomeData& data);

}  // namespace Orv::OfflineIncomeSystem
