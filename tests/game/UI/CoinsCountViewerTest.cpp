/*
 * Tests the coin balance display against a real wallet, starting from a stored balance of 100. The
 * fixture builds the wallet and spawns one viewer, and the tests then change the balance through
 * the wallet and read the result only from the label's text. Sampling that text once per frame
 * checks the whole count, not just its end. Frames are fixed at 1/60 second, so a count always
 * takes the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/Wallet/PlayerWallet.h"
#include "UI/CoinsCountViewer.h"
#include "engine/core/Prefs.h"
#include "engine/ui/TextLabel.h"
#include "tests/game/ServicesFixture.h"

using Services::Wallet::PlayerWallet;
using UI::CoinsCountViewer;

namespace {

class CoinsCountViewerTest : public testing_support::ServicesFixture {
 protected:
  CoinsCountViewerTest() {
    // Stored before the wallet and viewer exist, so the first text is already this balance.
    engine::Prefs::SetInt("CoinAmount", 100);
    wallet = &scene->CreateObject("Wallet").AddComponent<PlayerWallet>();
    viewer = &AddViewer();
  }

  CoinsCountViewer& AddViewer() {
    engine::GameObject& balance = Spawn("templates/CoinBalance.json");
    labels.push_back(&On<engine::ui::TextLabel>(balance, "Label"));
    return *balance.GetComponent<CoinsCountViewer>();
  }

  // Reads the fixture's own viewer, even after a test has added a second one.
  std::string Shown() const { return labels.front()->Text(); }

  // The texts the label shows at the end of each frame for `seconds`.
  std::vector<std::string> Watch(float seconds) {
    std::vector<std::string> texts;
    // Stopping half a step early absorbs float rounding in the summed time: one second gives 60
    // frames, not sometimes 61.
    const float end = engine::Time::RealTime() + seconds - Step * 0.5f;
    while (engine::Time::RealTime() < end) {
      Frames(1);
      texts.push_back(Shown());
    }
    return texts;
  }

  PlayerWallet* wallet = nullptr;
  CoinsCountViewer* viewer = nullptr;
  std::vector<engine::ui::TextLabel*> labels;
};

TEST_F(CoinsCountViewerTest, ShowsTheStoredBalanceAtOnceAndBecomesTheActiveDisplay) {
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(CoinsCountViewer::Active.Get(), viewer);
  CoinsCountViewer& second = AddViewer();
  EXPECT_EQ(CoinsCountViewer::Active.Get(), &second);
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(CoinsCountViewer::Active.Get(), &second);  // disabling does not clear it
}

TEST_F(CoinsCountViewerTest, AChangeCountsToTheNewBalanceInWholeNumbersOverOneSecond) {
  struct Case {
    int change;
    const char* end;
  };
  // Both cases run on one wallet, so the second starts where the first ended: 100 + 50 = 150, then
  // 150 - 150 = 0.
  for (const Case& c : {Case{50, "150"}, Case{-150, "0"}}) {
    SCOPED_TRACE(c.change);
    const int start = std::stoi(Shown());
    wallet->ChangeCurrency("Coin", c.change);
    const std::vector<std::string> texts = Watch(1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), c.end);
    int previous = start;
    for (const std::string& text : texts) {
      size_t used = 0;
      const int value = std::stoi(text, &used);
      // stoi stops at the first non-digit, so a text like "120.5" would parse but leave characters
      // unused.
      EXPECT_EQ(used, text.size()) << text;
      EXPECT_TRUE(c.change > 0 ? value >= previous : value <= previous) << text;
      previous = value;
    }
    // Halfway through, the label must be between both ends, which rules out a jump at either one.
    EXPECT_NE(texts[texts.size() / 2], std::to_string(start));
    EXPECT_NE(texts[texts.size() / 2], c.end);
  }
}

TEST_F(CoinsCountViewerTest, ASecondChangeDuringACountCountsOnFromTheShownNumberToTheLatestBalance) {
  wallet->ChangeCurrency("Coin", 100);
  Seconds(0.5f);
  const int shown = std::stoi(Shown());
  ASSERT_GT(shown, 100);
  ASSERT_LT(shown, 200);
  wallet->ChangeCurrency("Coin", 100);
  // Starting from the interrupted number catches a count that restarts from 100.
  int previous = shown;
  for (const std::string& text : Watch(1)) {
    EXPECT_GE(std::stoi(text), previous) << text;
    previous = std::stoi(text);
  }
  EXPECT_EQ(Shown(), "300");
}

}  // namespace
