/*
 * A won level sets off two separate paths: PayReward changes the wallet at once, while
 * AnimateCount only plays the figures on the label. Both read the crowd count and the stair
 * multiplier for themselves, the animation reading the multiplier a second later, so these have to
 * be final when the event is raised and stay unchanged during the count. The end of the count
 * raises OnCountUpEnded, after which SpawnCoinAtLastCharPosition can hand a start point to the
 * coin animator.
 */
#include "UI/FinishCoinsCounter.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Game/LevelFinish/Stair.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Services/Wallet/CurrencyType.h"
#include "Services/Wallet/PlayerWallet.h"
#include "UI/CoinAnimator.h"
#include "UI/CoinsCountViewer.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

namespace UI {

namespace {

constexpr float CoinStreamDuration = 2;

int FinalHumansCount() { return Game::Player::PlayerCrowdHandler::Instance().FinalHumansCount; }

}  // namespace

void FinishCoinsCounter::Awake() {
  // The payment does not depend on this counter: it stays subscribed when the counter is gone.
  LevelManager& levels = Game::Player::Published(LevelManager::Default(), "LevelManager.Default");
  levels.OnLevelWin.Add([] { PayReward(); });
  levels.OnLevelWin.Add(this, &FinishCoinsCounter::UpdateText);
}

int FinishCoinsCounter::Reward(int crowd, int multiplier) {
  // Widened before multiplying: 100000 times 50000 is 5000000000, which no int holds, and is then
  // clamped to 2147483647.
  const long long product = static_cast<long long>(crowd) * multiplier;
  return static_cast<int>(std::clamp<long long>(product, INT_MIN, INT_MAX));
}

void FinishCoinsCounter::PayReward() {
  using namespace Services::Wallet;
  PlayerWallet::Instance().ChangeCurrency(ToString(CurrencyType::Coin),
                                          Reward(FinalHumansCount(), Game::LevelFinish::Stair::FinalMultiplierValue));
}

void FinishCoinsCounter::UpdateText() { StartRoutine(AnimateCount()); }

engine::Routine FinishCoinsCounter::AnimateCount() {
  // The figures outlive this routine: the third stage's tween ends after it.
  auto s = std::make_shared<CountUp>();
  // The tweens capture the label and the shared figures instead of this component, and take their
  // life from the label.
  engine::Ref<engine::ui::TextLabel> label = _counterText;
  const auto life = label->Life();

  s->finalCrowdCount = 0;
  engine::tween::To([s] { return s->finalCrowdCount; }, [s](int v) { s->finalCrowdCount = v; }, FinalHumansCount(),
                    s->animationTime, life)
      .OnUpdate([s, label] { label->SetText(std::to_string(s->finalCrowdCount)); });
  // Waits as long as the tween runs, so the crowd figure has counted up before the multiplier
  // appears beside it.
  co_await engine::WaitForSeconds{s->animationTime};

  s->finalMultiplierValue = 0;
  engine::tween::To([s] { return s->finalMultiplierValue; }, [s](int v) { s->finalMultiplierValue = v; },
                    Game::LevelFinish::Stair::FinalMultiplierValue, s->animationTime, life)
      .OnUpdate([s, label] {
        label->SetText(std::to_string(s->finalCrowdCount) + " X " + std::to_string(s->finalMultiplierValue));
      });
  co_await engine::WaitForSeconds{s->animationTime};

  s->finalResult = 0;
  engine::Ref<FinishCoinsCounter> self = this;
  // The product is taken from the animated figures, so it relies on the first two stages having
  // reached their targets: 12 and 4 give 48.
  engine::tween::To([s] { return s->finalResult; }, [s](int v) { s->finalResult = v; },
                    Reward(s->finalCrowdCount, s->finalMultiplierValue), s->animationTime, life)
      .OnUpdate([s, label] {
        label->SetText(std::to_string(s->finalCrowdCount) + " X " + std::to_string(s->finalMultiplierValue) + " = " +
                       std::to_string(s->finalResult));
      })
      .OnComplete([self] {
        // The tween is bound to the label's life, so this component may be gone by now and is
        // checked first.
        if (self) self->OnCountUpEnded.Raise();
      });
}

void FinishCoinsCounter::SpawnCoinAtLastCharPosition(engine::ui::TextLabel& text) {
  // Comes before the corner query so that the corners belong to the text now shown.
  text.Rebuild();
  // The middle of the last character's cell: between its bottom-left and top-right corners
  // across, between its bottom and top edges up.
  const engine::ui::Quad2 corners = text.CharacterCorners(text.CharacterCount() - 1);
  const engine::vec3 anchor((corners[0].x + corners[2].x) * 0.5f, (corners[1].y + corners[0].y) * 0.5f, 0);
  // The corners are in the label's own space, while the marker is placed in world space.
  const engine::vec3 world = text.GetTransform().TransformPoint(anchor);

  // An invisible start marker under the label; it is not given back to the pool.
  engine::GameObject& marker = ObjectPooler::Instance().SpawnObject(CoinAnimator::PoolCoinUI);
  marker.SetActive(false);
  marker.GetTransform().SetParent(&text.GetTransform(), true);
  marker.GetTransform().SetPosition(world);

  // The routine reads the marker's position at every launch, so the marker must last through the
  // stream. A balance display must have been enabled before this, as Active supplies the target.
  CoinAnimator::Instance().SpawnMovingCoins(marker.GetTransform(), CoinsCountViewer::Active->Coin(),
                                            CoinStreamDuration);
}

void FinishCoinsCounter::Reflect(engine::data::TypeBuilder<FinishCoinsCounter>& b) {
  b.Field("_counterText", &FinishCoinsCounter::_counterText).Field("_resultText", &FinishCoinsCounter::_resultText);
}

}  // namespace UI
