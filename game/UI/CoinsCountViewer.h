#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class TextLabel;
}

namespace UI {

// The coin balance beside its coin icon. A change of the balance counts the shown number to the
// new balance over one second instead of jumping; the icon is where flying coins land.
class CoinsCountViewer : public engine::Component {
 public:
  // The display enabled most recently; disabling or destroying it does not clear it.
  static inline engine::Ref<CoinsCountViewer> Active;

  engine::Transform& Coin() const { return *_coin; }

  void SetCurrencyText();
  void AnimateCurrencyText();

  void Awake() override;
  void OnEnable() override;

  static void Reflect(engine::data::TypeBuilder<CoinsCountViewer>& b);

 private:
  engine::Ref<engine::ui::TextLabel> _coinsText;
  engine::Ref<engine::Transform> _coin;
};

}  // namespace UI
