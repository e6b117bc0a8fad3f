#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class TextLabel;
}

namespace UI {

// Pays the reward of a won level (the crowd that reached the finish times the stair multiplier)
// into the wallet and counts it up on the win screen in three one-second stages: "12", then
// "12 X 4", then "12 X 4 = 48".
class FinishCoinsCounter : public engine::Component {
 public:
  // When the third stage has counted to its end, for the scene to bind the coin stream to.
  engine::Event<> OnCountUpEnded;

  // Sends a stream of coins from the last character of `text` to the active coin balance icon.
  void SpawnCoinAtLastCharPosition(engine::ui::TextLabel& text);

  void Awake() override;

  // The reward of a finish: the crowd times the multiplier, held at the largest balance.
  static int Reward(int crowd, int multiplier);

  static void Reflect(engine::data::TypeBuilder<FinishCoinsCounter>& b);

 private:
  struct CountUp {
    int finalCrowdCount = 0;
    int finalMultiplierValue = 0;
    int finalResult = 0;
    float animationTime = 1;
  };

  static void PayReward();
  void UpdateText();
  engine::Routine AnimateCount();

  engine::Ref<engine::ui::TextLabel> _counterText;
  engine::Ref<engine::ui::TextLabel> _resultText;
};

}  // namespace UI
