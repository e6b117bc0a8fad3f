#pragma once
#include <string>

#include "Tools/PlayerPrefsProperty.h"

namespace Services::Wallet {

// One currency of the wallet. Its balance is never held here: it lives in the stored settings
// under the name followed by "Amount".
class Currency {
 public:
  Currency(std::string type, int defaultAmount) : Type(std::move(type)), Current(Type + "Amount", defaultAmount) {}

  std::string Type;
  Tools::PlayerPrefsProperty<int> Current;
};

}  // namespace Services::Wallet
