/*
 * Registers the wallet, sound, frame rate and tutorial components along with the coin, progress,
 * mute and pause UI. The currency enum is entered as name and number pairs, and the components
 * under their short class names, with a Reflect function where they have authored fields.
 */
#include "FPSCounter.h"
#include "RegisterTypes.h"
#include "Services/FPSLock.h"
#include "Services/SoundManager.h"
#include "Services/Wallet/CurrencyType.h"
#include "Services/Wallet/PlayerWallet.h"
#include "TutorialHand.h"
#include "UI/CoinAnimator.h"
#include "UI/CoinsCountViewer.h"
#include "UI/CountUpCoinStream.h"
#include "UI/FinishCoinsCounter.h"
#include "UI/LevelProgressFeed.h"
#include "UI/MuteButton.h"
#include "UI/PauseOverlay.h"
#include "engine/data/Registry.h"

namespace game {

void RegisterServicesTypes(engine::data::Registry& registry) {
  using Services::Wallet::CurrencyType;
  // Keep these numbers equal to the enum's own values; in this list "Gem" is 2.
  registry.Enum<CurrencyType>("CurrencyType", {{"Coin", 0}, {"Video", 1}, {"Gem", 2}});
  registry.Component<Services::Wallet::PlayerWallet>("PlayerWallet", &Services::Wallet::PlayerWallet::Reflect);
  // The next three go in by name alone. FPSLock, for one, takes its rate from a constant in its
  // class, so there is nothing to author.
  registry.Component<Services::SoundManager>("SoundManager");
  registry.Component<Services::FPSLock>("FPSLock");
  registry.Component<FPSCounter>("FPSCounter");
  registry.Component<TutorialHand>("TutorialHand", &TutorialHand::Reflect);
  registry.Component<UI::CoinsCountViewer>("CoinsCountViewer", &UI::CoinsCountViewer::Reflect);
  registry.Component<UI::CoinAnimator>("CoinAnimator", &UI::CoinAnimator::Reflect);
  registry.Component<UI::FinishCoinsCounter>("FinishCoinsCounter", &UI::FinishCoinsCounter::Reflect);
  registry.Component<UI::CountUpCoinStream>("CountUpCoinStream", &UI::CountUpCoinStream::Reflect);
  registry.Component<UI::LevelProgressFeed>("LevelProgressFeed", &UI::LevelProgressFeed::Reflect);
  registry.Component<UI::MuteButton>("MuteButton", &UI::MuteButton::Reflect);
  registry.Component<UI::PauseOverlay>("PauseOverlay", &UI::PauseOverlay::Reflect);
}

}  // namespace game
