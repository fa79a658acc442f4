#include "save/OfflineIncomeData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Orv::OfflineIncomeSystem {

void to_json(nlohmann::json& j, const OfflineIncomeData& data) {
    j = nlohmann::json{{"LogoutDate", data.LogoutDate()}};
}

void from_json(const nlohmann::json& j, OfflineIncomeData& data) {
    if (!j.is_object())
        throw std::invalid_argument("the record is " + std::string(j.type_name()) + ", not an object");
    auto it = j.find("LogoutDate");
    if (it == j.end()) return;
    if (it->is_null()) {
        data.SetLogoutDate("");
        return;
    }
    if (!it->is_string())
        throw std::invalid_argument("\"LogoutDate\" is " + std::string(it->type_name()) + ", not a text");
    data.SetLogoutDate(it->get<std::string>());
}

}  // namespace Orv::OfflineIncomeSystem
