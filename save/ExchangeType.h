#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Orv {

// Currency kinds.
enum class ExchangeType { Invalid = 0, Coin = 1 };

// The enum's own names, as save files key balances by them.
std::string ExchangeTypeName(ExchangeType type);
std::optional<ExchangeType> ParseExchangeType(std::string_view name);

}  // namespace Orv

using Orv::ExchangeType;
