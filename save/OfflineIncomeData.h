#pragma once
// The offline-income record: {"LogoutDate":"12/22/2026 21:05:00","LogoutDateUtc":"2026-12-22T20:05:00Z"},
// or "" for both before the first pause or quit. The local text is the one players' devices have always
// written; the UTC stamp beside it is what the time away is counted from, so a new time zone pays nothing.
// Records written before the stamp existed have only the local text.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Orv::OfflineIncomeSystem {

class OfflineIncomeData {
  public:
    const std::string& LogoutDate() const { return logoutDate_; }
    void SetLogoutDate(std::string date) { logoutDate_ = std::move(date); }
    const std::string& LogoutDateUtc() const { return logoutDateUtc_; }
    void SetLogoutDateUtc(std::string stamp) { logoutDateUtc_ = std::move(stamp); }

  private:
    std::string logoutDate_;
    std::string logoutDateUtc_;
};

// A null or absent member reads as empty; other non-text values are an error.
void to_json(nlohmann::json& j, const OfflineIncomeData& data);
void from_json(const nlohmann::json& j, OfflineIncomeData& data);

}  // namespace Orv::OfflineIncomeSystem
