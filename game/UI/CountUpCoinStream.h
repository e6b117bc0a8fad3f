#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class TextLabel;
}

namespace UI {

class FinishCoinsCounter;

// The scene's binding of the reward's coin stream: when the counter's count-up ends, coins fly
// from the last character of the chosen label to the coin balance.
class CountUpCoinStream : public engine::Component {
 public:
  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<CountUpCoinStream>& b);

 private:
  void SpawnCoins();

  engine::Ref<FinishCoinsCounter> _counter;
  engine::Ref<engine::ui::TextLabel> _fromText;
};

}  // namespace UI
