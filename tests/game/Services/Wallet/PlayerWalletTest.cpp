/*
 * Checks a wallet that keeps each currency's balance in the stored preferences under the currency
 * name plus "Amount", refuses to go below zero and stops at the largest int. The fixture wakes the
 * wallet only after its default and a change counter are set, so changes is already 1 when a test
 * begins. Some tests write to the store directly to set up a balance, as the wallet reads it from
 * there on use. ErrorOf turns a thrown error into its text for exact comparison.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Services/Wallet/PlayerWallet.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "tests/support/SceneFixture.h"

using Services::Wallet::PlayerWallet;

namespace {

const char* const NoCoins = "Player has no Coin currency. Check currency with HasCurrency(type, amount).";
const char* const VideoError =
    "If the price of the product is a video, then the required number of videos for the purchase of the product "
    "should automatically decrease after each viewing of the video for this product. Implemented in Storefront "
    "Pane.";

class PlayerWalletTest : public testing_support::SceneFixture {
 protected:
  // The wallet is created after the counter subscribes, as a wallet of the scene file would be.
  PlayerWalletTest() {
    // A dormant object lets the default and the subscription be in place before creation runs;
    // WakeUp then raises the first event.
    auto& object = scene->CreateDormantObject("Wallet", nullptr);
    wallet = &object.AddComponent<PlayerWallet>();
    wallet->defaultCoins = 50;
    wallet->OnCurrencyChanged.Add([this] { ++changes; });
    scene->WakeUp(object);
  }

  template <class F>
  std::string ErrorOf(F&& f) {
    // Gives the empty string when nothing was thrown; exceptions of other types pass through and
    // fail the test.
    try {
      f();
    } catch (const engine::Error& e) {
      return e.what();
    }
    return "";
  }

  PlayerWallet* wallet = nullptr;
  int changes = 0;
};

TEST_F(PlayerWalletTest, AFirstStartShowsTheDefaultWithoutWritingAndAChangeStoresTheBalance) {
  EXPECT_EQ(changes, 1);  // once at creation
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), 50);
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Gem"), 0);
  // The default is only shown: the key appears with the first change, when 50 + 10 is stored as
  // 60.
  EXPECT_FALSE(engine::Prefs::HasKey("CoinAmount"));
  EXPECT_FALSE(engine::Prefs::HasKey("GemAmount"));

  wallet->IncreaseCurrency("Coin", 10);
  EXPECT_EQ(engine::Prefs::GetInt("CoinAmount"), 60);
  EXPECT_EQ(&PlayerWallet::Instance(), wallet);
  EXPECT_EQ(changes, 2);
}

TEST_F(PlayerWalletTest, ADecreaseBelowZeroIsRefusedAndChangesNothing) {
  wallet->DecreaseCurrency("Coin", 50);
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), 0);  // down to exactly zero is allowed
  EXPECT_EQ(changes, 2);

  EXPECT_EQ(ErrorOf([&] { wallet->DecreaseCurrency("Coin", 1); }), NoCoins);
  // A negative increase is a decrease and meets the same limit, with the same text.
  EXPECT_EQ(ErrorOf([&] { wallet->IncreaseCurrency("Coin", -1); }), NoCoins);
  EXPECT_EQ(ErrorOf([&] { wallet->ChangeCurrency("Coin", INT_MIN); }), NoCoins);
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), 0);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(wallet->HasCurrency("Coin", 0));
  EXPECT_FALSE(wallet->HasCurrency("Coin", 1));
}

TEST_F(PlayerWalletTest, AnIncreasePastTheLargestBalanceStopsThere) {
  struct Case {
    int stored;
    int change;
  };
  // Each sum passes INT_MAX: the first by 5, the next two by 1, the last by INT_MAX itself.
  const Case cases[] = {{INT_MAX - 5, 10}, {INT_MAX, 1}, {1, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " + " << c.change);
    engine::Prefs::SetInt("CoinAmount", c.stored);
    wallet->IncreaseCurrency("Coin", c.change);
    EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), INT_MAX);
  }
  // Decreasing by the smallest value is an increase whose negation does not fit in 32 bits.
  engine::Prefs::SetInt("CoinAmount", 7);
  wallet->DecreaseCurrency("Coin", INT_MIN);
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), INT_MAX);
}

TEST_F(PlayerWalletTest, TheVideoCurrencyIsNeverHeld) {
  // Any amount counts as held, yet reading or changing it throws; changes stays at the 1 from
  // creation.
  EXPECT_TRUE(wallet->HasCurrency("Video", INT_MAX));
  EXPECT_EQ(ErrorOf([&] { wallet->GetCurrencyCurrentValue("Video"); }), VideoError);
  EXPECT_EQ(ErrorOf([&] { wallet->IncreaseCurrency("Video", 1); }), VideoError);
  EXPECT_FALSE(wallet->Currencies().contains("Video"));
  EXPECT_FALSE(engine::Prefs::HasKey("VideoAmount"));
  EXPECT_EQ(changes, 1);
}

TEST_F(PlayerWalletTest, AnUnknownNameBecomesACurrencyStoredFromItsFirstChange) {
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Star"), 0);
  EXPECT_TRUE(wallet->Currencies().contains("Star"));
  EXPECT_FALSE(engine::Prefs::HasKey("StarAmount"));
  wallet->IncreaseCurrency("Star", 3);
  EXPECT_EQ(engine::Prefs::GetInt("StarAmount"), 3);
  // A non-empty text means the call threw: the name is taken, and the balance of 3 must survive.
  EXPECT_FALSE(ErrorOf([&] { wallet->AddNewCurrencyType("Star", 1); }).empty());
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Star"), 3);
}

TEST_F(PlayerWalletTest, AChangeOfZeroWritesTheSameBalanceAndStillRaisesTheEvent) {
  // The 50 came from the default and was not stored until now; even a change of zero writes it.
  wallet->ChangeCurrency("Coin", 0);
  EXPECT_TRUE(engine::Prefs::HasKey("CoinAmount"));
  EXPECT_EQ(engine::Prefs::GetInt("CoinAmount"), 50);
  EXPECT_EQ(changes, 2);
}

// A stored balance that cannot be right is logged once, kept under "CoinAmount.corrupt", and the
// wallet goes on from a balance that is never below 0.
TEST_F(PlayerWalletTest, AStoredBalanceOfTheWrongTypeOrBelowZeroIsSetAsideOnce) {
  struct Case {
    const char* stored;  // written as text when it is not a number
    int balance;         // read back, and again after the first read
    const char* message;
  };
  // Text that is no number falls back to the default of 50, a negative number to 0.
  const Case cases[] = {
      {"lots", 50, R"(stored "CoinAmount" is not a whole number ("lots"); kept aside as "CoinAmount.corrupt")"},
      {"-1000", 0, R"(stored "CoinAmount" is below 0 ("-1000"); kept aside as "CoinAmount.corrupt")"},
      {"-2147483648", 0, R"(stored "CoinAmount" is below 0 ("-2147483648"); kept aside as "CoinAmount.corrupt")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Clears the balance and the set-aside copy left by the row before.
    engine::Prefs::DeleteAll();
    if (std::string(c.stored) == "lots")
      engine::Prefs::SetString("CoinAmount", c.stored);
    else
      engine::Prefs::SetInt("CoinAmount", std::stoi(c.stored));
    engine::LogCapture log;
    EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), c.balance);
    // The second read finds the repaired state, so it gives the same balance and adds no log line.
    EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), c.balance);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, c.message);
    EXPECT_EQ(engine::Prefs::GetString("CoinAmount.corrupt"), c.stored);
    wallet->IncreaseCurrency("Coin", 5);
    EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), c.balance + 5);
  }
}

}  // namespace
