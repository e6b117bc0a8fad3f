#include "Quill/UI/Elements/LevelTitle.h"

#include "LevelManager.h"
#include "Quill/UI/Main/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"

namespace Quill::UI::Elements {

void LevelTitle::Awake() {
  _panel = GetGameObject().GetComponentInParent<Main::Panel>();
  _titleUI = GetGameObject().GetComponentInChildren<engine::ui::TextLabel>();
}

void LevelTitle::OnEnable() {
  // Every show re-enables the title; without the removal each show would add one more handler.
  _panel->onPanelShow.Remove(this, &LevelTitle::HandleOnPanelShow);
  _panel->onPanelShow.Add(this, &LevelTitle::HandleOnPanelShow);
  HandleOnPanelShow();
}

void LevelTitle::OnDestroy() {
  if (_panel) _panel->onPanelShow.Remove(this, &LevelTitle::HandleOnPanelShow);
}

void LevelTitle::HandleOnPanelShow() {
  const engine::Ref<LevelManager> levels = LevelManager::Default();
  // Both spaces stay when a text is empty.
  _titleUI->SetText(_titleTextBeforeNum + " " + std::to_string(levels->CurrentLevelCount()) + " " + _titleTextAfterNum);
}

void LevelTitle::Reflect(engine::data::TypeBuilder<LevelTitle>& b) {
  b.Field("_titleTextBeforeNum", &LevelTitle::_titleTextBeforeNum, {.help = "Shown before the level number."})
      .Field("_titleTextAfterNum", &LevelTitle::_titleTextAfterNum, {.help = "Shown after the level number."});
}

}  // namespace Quill::UI::Elements
