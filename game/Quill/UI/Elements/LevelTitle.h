#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class TextLabel;
}
namespace Quill::UI::Main {
class Panel;
}

namespace Quill::UI::Elements {

// Shows the number of the level being played between two texts, refreshed whenever its panel
// is shown.
class LevelTitle : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void Reflect(engine::data::TypeBuilder<LevelTitle>& b);

 private:
  void HandleOnPanelShow();

  std::string _titleTextBeforeNum;
  std::string _titleTextAfterNum;
  engine::Ref<Main::Panel> _panel;
  engine::Ref<engine::ui::TextLabel> _titleUI;
};

}  // namespace Quill::UI::Elements
