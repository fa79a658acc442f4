/*
 * Converts the logout record to and from JSON through the to_json and from_json hooks, which the
 * JSON library finds by argument type, so they have to stay in the record's namespace.
 */
#include "save/OfflineIncomeData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Orv::OfflineIncomeSystem {

void to_json(nlohmann::json& j, const OfflineIncomeData& data) {
    j = nlohmann::json{{"LogoutDate", data.LogoutDate()}, {"LogoutDateUtc", data.LogoutDateUtc()}};
}

namespace {
std::string TextMember(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    // This lets a record without LogoutDateUtc load; the income is then counted from the local
    // text.
    if (it == j.end() || it->is_null()) return "";
    if (!it->is_string())
        throw std::invalid_argument("\"" + std::string(name) + "\" is " + it->type_name() + ", not a text");
    return it->get<std::string>();
}
}  // namespace

void from_json(const nlohmann::json& j, OfflineIncomeData& data) {
    // Checked before any lookup, because find on a non-object reports every member absent and a
    // malformed record would pass as an empty one.
    if (!j.is_object())
        throw std::invalid_argument("the record is " + std::string(j.type_name()) + ", not an object");
    data.SetLogoutDate(TextMember(j, "LogoutDate"));
    data.SetLogoutDateUtc(TextMember(j, "LogoutDateUtc"));
}

}  // namespace Orv::OfflineIncomeSystem
