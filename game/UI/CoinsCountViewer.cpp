/*
 * Awake writes the balance directly and subscribes to the wallet; later events start a count from
 * the shown number to the balance. The label's text is the only record of the shown number, so it
 * has to remain a plain whole number.
 */
#include "UI/CoinsCountViewer.h"

#include <charconv>
#include <string>

#include "Services/Wallet/CurrencyType.h"
#include "Services/Wallet/PlayerWallet.h"
#include "engine/core/Errors.h"
#include "engine/data/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

namespace UI {

namespace {

int CoinBalance() {
  using namespace Services::Wallet;
  return PlayerWallet::Instance().GetCurrencyCurrentValue(ToString(CurrencyType::Coin));
}

int ParseShownNumber(const std::string& text) {
  int value = 0;
  // The whole text must be one number within int range: "12a" stops at the letter and throws, as
  // do an empty text and a leading space.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw engine::Error("Input string was not in a correct format: \"" + text + "\"");
  return value;
}

}  // namespace

void CoinsCountViewer::Awake() {
  // Comes before the subscription, because AnimateCurrencyText parses the label and would throw on
  // placeholder text that is not a number.
  SetCurrencyText();
  Services::Wallet::PlayerWallet::Instance().OnCurrencyChanged.Add(this, &CoinsCountViewer::AnimateCurrencyText);
}

void CoinsCountViewer::OnEnable() { Active = this; }

void CoinsCountViewer::SetCurrencyText() { _coinsText->SetText(std::to_string(CoinBalance())); }

// The wallet's event names no currency, so a change of gems also starts a count, from the shown
// coins to the current coin balance.
void CoinsCountViewer::AnimateCurrencyText() {
  const int shown = ParseShownNumber(_coinsText->Text());
  const int balance = CoinBalance();
  // A count started while another runs is not stopped: both write until the first one ends.
  engine::Ref<engine::ui::TextLabel> label = _coinsText;
  engine::tween::To([shown] { return shown; }, [label](int value) { label->SetText(std::to_string(value)); },
                    balance, 1, label->Life());
}

void CoinsCountViewer::Reflect(engine::data::TypeBuilder<CoinsCountViewer>& b) {
  b.Field("_coinsText", &CoinsCountViewer::_coinsText).Field("_coin", &CoinsCountViewer::_coin);
}

}  // namespace UI
