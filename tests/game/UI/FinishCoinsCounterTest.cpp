#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Game/LevelFinish/Stair.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Pool.h"
#include "Services/Wallet/PlayerWallet.h"
#include "UI/CoinsCountViewer.h"
#include "UI/FinishCoinsCounter.h"
#include "engine/core/Prefs.h"
#include "engine/ui/TextLabel.h"
#include "tests/game/ServicesFixture.h"

using engine::GameObject;
using engine::vec3;

namespace {

// The win screen's reward: the counter with its coin stream, a coin balance and the coin
// animator, as the scene nests them, over a level manager whose win is raised by hand.
class FinishCoinsCounterTest : public testing_support::ServicesFixture {
 protected:
  FinishCoinsCounterTest() {
    scene->CreateObject("LevelManager").AddComponent<LevelManager>();
    crowd = &scene->CreateObject("Crowd").AddComponent<Game::Player::PlayerCrowdHandler>();
    wallet = &scene->CreateObject("Wallet").AddComponent<Services::Wallet::PlayerWallet>();
    coinTemplate = engine::data::TemplateFromText(R"({"name": "CoinUI"})", "CoinUI.json");
    pool.prefab = coinTemplate.get();
    scene->CreateObject("Pooler").AddComponent<ObjectPooler>().pools.push_back(&pool);
    balance = &Spawn("templates/CoinBalance.json");
    animator = &Spawn("templates/CoinCounterAnimator.json");
    counter = &Spawn("templates/CoinCounter.json");
    counterText = &On<engine::ui::TextLabel>(*counter, "Counter");
  }

  void Win(int humans, int multiplier) {
    crowd->FinalHumansCount = humans;
    Game::LevelFinish::Stair::FinalMultiplierValue = multiplier;
    LevelManager::Default()->OnLevelWin.Raise();
  }

  // The label's text at the end of each frame for `seconds`.
  std::vector<std::string> Watch(float seconds) {
    std::vector<std::string> texts;
    const float end = engine::Time::RealTime() + seconds - Step * 0.5f;
    while (engine::Time::RealTime() < end) {
      Frames(1);
      texts.push_back(counterText->Text());
    }
    return texts;
  }

  Game::Player::PlayerCrowdHandler* crowd = nullptr;
  Services::Wallet::PlayerWallet* wallet = nullptr;
  std::unique_ptr<engine::data::Template> coinTemplate;
  Pool pool;
  GameObject* balance = nullptr;
  GameObject* animator = nullptr;
  GameObject* counter = nullptr;
  engine::ui::TextLabel* counterText = nullptr;
};

TEST_F(FinishCoinsCounterTest, AWinPaysAtOnceAndCountsUpInThreeOneSecondStages) {
  struct Case {
    int humans, multiplier, paid;
    std::vector<std::string> milestones;
  };
  const Case cases[] = {
      {12, 4, 48, {"12", "12 X 4", "12 X 4 = 48"}},
      {30, 1, 30, {"30", "30 X 1", "30 X 1 = 30"}},
      // A product past the 32-bit range is paid and shown as the largest value, never wrapped.
      {1 << 30, 4, INT_MAX, {"1073741824 X 4", "1073741824 X 4 = 2147483647"}},
  };
  const std::regex shapes[] = {std::regex(R"(\d+)"), std::regex(R"(\d+ X \d+)"), std::regex(R"(\d+ X \d+ = \d+)")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.humans);
    engine::Prefs::DeleteAll();
    Win(c.humans, c.multiplier);
    EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), c.paid);  // in the frame of the win

    const std::vector<std::string> texts = Watch(3.2f);
    for (int stage = 0; stage < 3; ++stage) {
      // Inside each second, away from its edges, the label shows that stage's form.
      for (int frame = stage * 60 + 2; frame < stage * 60 + 58; ++frame)
        EXPECT_TRUE(std::regex_match(texts[frame], shapes[stage])) << texts[frame];
    }
    size_t at = 0;
    for (const std::string& milestone : c.milestones) {
      while (at < texts.size() && texts[at] != milestone) ++at;
      EXPECT_LT(at, texts.size()) << milestone << " missing or out of order";
    }
    EXPECT_EQ(texts.back(), c.milestones.back());
  }
}

TEST_F(FinishCoinsCounterTest, TheEndOfTheCountUpSendsCoinsFromTheLastCharacterToTheBalance) {
  Win(12, 4);
  Seconds(3.05f);
  ASSERT_EQ(counterText->Text(), "12 X 4 = 48");

  // The invisible start marker sits under the label, in the middle of the last character.
  engine::Transform* marker = counterText->GetTransform().Find("CoinUI");
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
  const engine::ui::Quad2 last = counterText->CharacterCorners(counterText->CharacterCount() - 1);
  const vec3 middle = counterText->GetTransform().TransformPoint(vec3((last[0] + last[2]) * 0.5f, 0));
  EXPECT_NEAR(glm::distance(marker->Position(), middle), 0, 1e-3f);

  ASSERT_GE(animator->GetTransform().ChildCount(), 1);
  engine::Transform& firstCoin = animator->GetTransform().GetChild(0);
  EXPECT_TRUE(firstCoin.GetGameObject().ActiveSelf());
  EXPECT_LT(glm::distance(firstCoin.Position(), middle),
            glm::distance(firstCoin.Position(), UI::CoinsCountViewer::Active->Coin().Position()));

  Seconds(2.5f);  // 15 coins over 2 seconds, each flying 2/7 of a second
  const vec3 icon = balance->GetComponent<UI::CoinsCountViewer>()->Coin().Position();
  for (engine::Transform* coin : animator->GetTransform().Children()) {
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_NEAR(glm::distance(coin->Position(), icon), 0, 1e-3f);
  }
}

TEST_F(FinishCoinsCounterTest, ThePaymentOutlivesTheCounter) {
  scene->Destroy(*counter);
  Frames(1);
  Win(5, 2);
  EXPECT_EQ(wallet->GetCurrencyCurrentValue("Coin"), 10);
}

}  // namespace
