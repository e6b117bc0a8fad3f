/*
 * Changes of a balance all run through Change, which reads the balance, refuses a decrease that
 * would end below zero, stores the sum and then raises OnCurrencyChanged. GetCurrency stands
 * beneath both reading and writing: it rejects the video currency and creates unknown names on
 * demand. The map is built on first use, so the wallet can be asked for balances before its Awake
 * has run.
 */
#include "Services/Wallet/PlayerWallet.h"

#include <algorithm>
#include <climits>

#include "Services/Wallet/CurrencyType.h"
#include "engine/core/Errors.h"
#include "engine/data/Registry.h"

namespace Services::Wallet {

PlayerWallet::CurrencyMap& PlayerWallet::Currencies() {
  if (!_currencies) InitializeCurrencies();
  return *_currencies;
}

void PlayerWallet::InitializeCurrencies() {
  _currencies.emplace();
  // The video currency gets no entry. defaultCoins is copied here, so setting it after the map is
  // built does not alter the coin default.
  _currencies->emplace(ToString(CurrencyType::Coin), Currency(ToString(CurrencyType::Coin), defaultCoins));
  _currencies->emplace(ToString(CurrencyType::Gem), Currency(ToString(CurrencyType::Gem), 0));
}

void PlayerWallet::AddNewCurrencyType(const std::string& type, int defaultAmount) {
  if (!Currencies().emplace(type, Currency(type, defaultAmount)).second)
    throw engine::Error("An item with the same key has already been added. Key: " + type);
}

// The sign is not checked: a negative value lowers the balance under the same rule as a decrease.
void PlayerWallet::IncreaseCurrency(const std::string& type, int value) { Change(type, value); }

void PlayerWallet::DecreaseCurrency(const std::string& type, int value) { Change(type, -static_cast<long long>(value)); }

void PlayerWallet::ChangeCurrency(const std::string& type, int value) { Change(type, value); }

void PlayerWallet::Change(const std::string& type, long long value) {
  // This read also creates an unknown currency and resets a negative balance, so the balance is 0
  // or more from here on.
  const long long balance = GetCurrencyCurrentValue(type);
  // A balance of 30 with a value of -50 would give -20, so it throws before anything is stored or
  // raised.
  if (value < 0 && balance + value < 0)
    throw engine::Error("Player has no " + type + " currency. Check currency with HasCurrency(type, amount).");
  // A rich player's balance stops at the largest value instead of wrapping round to a debt.
  Currency& currency = GetCurrency(type);
  const long long sum = balance + value;
  currency.Current.SetValue(static_cast<int>(std::min<long long>(sum, INT_MAX)));
  OnCurrencyChanged.Raise();
}

bool PlayerWallet::HasCurrency(const std::string& type, int amount) {
  // Answered before any lookup, because GetCurrency throws for this name.
  if (IsVideoCurrencyRequested(type)) return true;
  return GetCurrencyCurrentValue(type) >= amount;
}

int PlayerWallet::GetCurrencyCurrentValue(const std::string& type) {
  Currency& currency = GetCurrency(type);
  const int balance = currency.Current.Value();
  if (balance >= 0) return balance;
  // Only an edited or damaged file holds a debt: the balance starts again from 0.
  currency.Current.SetAside("is below 0");
  // SetAside deletes the key, which would then read as its default; for coins that is
  // defaultCoins, so 0 is written explicitly.
  currency.Current.SetValue(0);
  return 0;
}

Currency& PlayerWallet::GetCurrency(const std::string& type) {
  if (IsVideoCurrencyRequested(type)) ExOnVideoCurrencyRequested();
  if (IsNewCurrencyTypeRequested(type)) AddNewCurrencyType(type, 0);
  return Currencies().at(type);
}

bool PlayerWallet::IsNewCurrencyTypeRequested(const std::string& type) { return !Currencies().contains(type); }

bool PlayerWallet::IsVideoCurrencyRequested(const std::string& type) { return type == ToString(CurrencyType::Video); }

void PlayerWallet::ExOnVideoCurrencyRequested() {
  throw engine::Error(
      "If the price of the product is a video, then the required number of videos for the purchase of the product "
      "should automatically decrease after each viewing of the video for this product. Implemented in Storefront "
      "Pane.");
}

void PlayerWallet::Awake() { OnCurrencyChanged.Raise(); }

void PlayerWallet::Reflect(engine::data::TypeBuilder<PlayerWallet>& b) {
  b.Field("defaultCoins", &PlayerWallet::defaultCoins);
}

}  // namespace Services::Wallet
