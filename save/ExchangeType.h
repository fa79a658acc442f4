#pragma once

// Currency kinds.
enum class ExchangeType { Invalid = 0, Coin = 1 };
