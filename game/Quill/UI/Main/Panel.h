#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class UiGroup;
}

namespace Quill::UI::Main {

// One screen of the interface. It fades in when shown and fades out, then deactivates, when
// hidden; the UI group on the same object carries the opacity and the pointer flag.
class Panel : public engine::Component {
 public:
  void ShowPanel();
  void HidePanel();

  engine::Event<> onPanelShow;
  engine::Event<> onPanelHide;

  void Start() override;

  static void Reflect(engine::data::TypeBuilder<Panel>& b);

 private:
  bool _hideOnStart = false;
  float _animDuration = 0.25f;
  engine::Ref<engine::ui::UiGroup> _group;
};

}  // namespace Quill::UI::Main
