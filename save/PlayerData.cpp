/*
 * Creates, copies and converts to and from JSON the record of currency balances. The balances sit
 * in a map behind a shared pointer, so whoever holds the same pointer sees the same amounts, while
 * copying a record clones the map. Writing uses currency names as keys; reading checks the entries
 * in a working copy and hands it over at the end.
 */
#include "save/PlayerData.h"

#include <nlohmann/json.hpp>

#include "core/FrameworkEventManager.h"

namespace Orv::Utilities {

PlayerData::PlayerData() : currencyData(std::make_shared<CurrencyMap>()) {
    (*currencyData)[ExchangeType::Coin] = 0.0;
}

PlayerData::PlayerData(const PlayerData& other)
    : currencyData(std::make_shared<CurrencyMap>(*other.currencyData)) {}

PlayerData& PlayerData::operator=(const PlayerData& other) {
    // Swaps in a new map instead of refilling the old one, so whoever shares the old map keeps it,
    // detached from this record.
    if (this != &other) currencyData = std::make_shared<CurrencyMap>(*other.currencyData);
    return *this;
}

void PlayerData::SetCurrencyData(std::shared_ptr<CurrencyMap> map) {
    // A null argument becomes an empty map, without the Coin entry of a fresh record.
    // CurrencyData() dereferences the pointer unchecked, so it must not be null.
    currencyData = map ? std::move(map) : std::make_shared<CurrencyMap>();
}

void PlayerData::NotifyChange() {
    Orv::Core::EventManager::OnPlayerDataChange.Raise();
}

void to_json(nlohmann::json& j, const PlayerData& data) {
    nlohmann::json balances = nlohmann::json::object();
    for (const auto& [type, value] : data.CurrencyData()) balances[ExchangeTypeName(type)] = value;
    j = nlohmann::json{{"CurrencyData", std::move(balances)}};
}

void from_json(const nlohmann::json& j, PlayerData& data) {
    if (!j.is_object())
        throw std::invalid_argument("the record is " + std::string(j.type_name()) + ", not an object");
    auto it = j.find("CurrencyData");
    // Without the member the record keeps what it had, such as Coin = 0 in a fresh one.
    if (it == j.end()) return;
    if (!it->is_object())
        throw std::invalid_argument("\"CurrencyData\" is " + std::string(it->type_name()) +
                                    ", not an object");
    // Members of the file override the fresh record's balances; others stay.
    CurrencyMap read = data.CurrencyData();
    for (const auto& [name, value] : it->items()) {
        std::optional<ExchangeType> type = ParseExchangeType(name);
        if (!type) throw std::invalid_argument("\"CurrencyData\": unknown currency \"" + name + "\"");
        if (!value.is_number())
            throw std::invalid_argument("\"CurrencyData\".\"" + name + "\" is " + value.type_name() +
                                        ", not a number");
        // The range test below is a negated "inside", so NaN fails it as well; 0 and kMaxBalance
        // themselves pass.
        const double balance = value.get<double>();
        // Nothing the game does makes these; a file holding one was damaged or edited.
        if (!(balance >= 0.0 && balance <= PlayerData::kMaxBalance))
            throw std::invalid_argument("\"CurrencyData\".\"" + name + "\" is " + value.dump() +
                                        ", outside the balances the game keeps (0 to " +
                                        nlohmann::json(PlayerData::kMaxBalance).dump() + ")");
        read[*type] = balance;
    }
    // Reached only after the last entry passed; a throw above leaves the old balances in place.
    data.CurrencyData() = std::move(read);
}

}  // namespace Orv::Utilities
