/*
 * Maps currencies to their save-file names and back; both functions must use the same spellings,
 * or a saved balance could not be matched to its currency.
 */
#include "save/ExchangeType.h"

namespace Orv {

std::string ExchangeTypeName(ExchangeType type) {
    switch (type) {
        case ExchangeType::Invalid:
            return "Invalid";
        case ExchangeType::Coin:
            return "Coin";
    }
    // Reached for values outside the enum: 7 gives "7", which ParseExchangeType does not accept.
    return std::to_string(static_cast<int>(type));
}

std::optional<ExchangeType> ParseExchangeType(std::string_view name) {
    if (name == "Invalid") return ExchangeType::Invalid;
    if (name == "Coin") return ExchangeType::Coin;
    return std::nullopt;
}

}  // namespace Orv
