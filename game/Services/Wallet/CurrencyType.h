#pragma once
#include <cstdint>
#include <string>

namespace Services::Wallet {

// The currencies a price can be given in. The wallet addresses them by name, as text.
enum class CurrencyType : std::int32_t { Coin = 0, Video = 1, Gem = 2 };

inline std::string ToString(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin: return "Coin";
    case CurrencyType::Video: return "Video";
    case CurrencyType::Gem: return "Gem";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Services::Wallet
