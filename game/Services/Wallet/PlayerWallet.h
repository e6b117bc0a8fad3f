#pragma once
#include <map>
#include <optional>
#include <string>

#include "Services/Singleton.h"
#include "Services/Wallet/Currency.h"
#include "engine/core/Event.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Services::Wallet {

// The player's balances, each kept in the stored settings so that coins earned in one run are
// there in the next. Currencies are addressed by name; a name the wallet does not know yet
// becomes a currency with a balance of 0. A balance never goes below zero through a decrease.
class PlayerWallet : public Singleton<PlayerWallet> {
 public:
  using CurrencyMap = std::map<std::string, Currency>;

  int defaultCoins = 0;
  // After every change of any balance, and once when the wallet is created.
  engine::Event<> OnCurrencyChanged;

  CurrencyMap& Currencies();
  void InitializeCurrencies();
  void AddNewCurrencyType(const std::string& type, int defaultAmount);

  void IncreaseCurrency(const std::string& type, int value);
  void DecreaseCurrency(const std::string& type, int value);
  void ChangeCurrency(const std::string& type, int value);

  bool HasCurrency(const std::string& type, int amount);
  int GetCurrencyCurrentValue(const std::string& type);
  Currency& GetCurrency(const std::string& type);
  bool IsNewCurrencyTypeRequested(const std::string& type);
  static bool IsVideoCurrencyRequested(const std::string& type);
  [[noreturn]] static void ExOnVideoCurrencyRequested();

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<PlayerWallet>& b);

 private:
  // The change itself, wide enough that neither a negated INT_MIN nor a sum can overflow.
  void Change(const std::string& type, long long value);

  std::optional<CurrencyMap> _currencies;
};

}  // namespace Services::Wallet
