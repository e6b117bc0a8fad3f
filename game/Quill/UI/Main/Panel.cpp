#include "Quill/UI/Main/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGroup.h"

namespace Quill::UI::Main {
namespace {

// Fades the group from a fixed opacity, whatever it shows now: a show always starts from clear
// and a hide from opaque.
engine::tween::Tween Fade(engine::ui::UiGroup& group, float from, float to, float duration) {
  engine::ui::UiGroup* g = &group;
  return engine::tween::To([from] { return from; }, [g](float alpha) { g->SetAlpha(alpha); }, to, duration,
                           group.Life());
}

}  // namespace

void Panel::Start() {
  _group = GetGameObject().GetComponent<engine::ui::UiGroup>();
  GetGameObject().SetActive(!_hideOnStart);
  _group->SetInteractable(!_hideOnStart);
}

void Panel::ShowPanel() {
  GetGameObject().SetActive(true);
  onPanelShow.Raise();
  _group->SetAlpha(0);
  _group->SetInteractable(true);
  engine::tween::ScaleTo(GetTransform(), 1.0f, _animDuration);
  Fade(*_group, 0, 1, _animDuration);
}

void Panel::HidePanel() {
  onPanelHide.Raise();
  GetTransform().SetLocalScale(1.0f);
  _group->SetInteractable(false);
  engine::GameObject* object = &GetGameObject();
  // The fade stops with the group's object, so the object is still there when it completes.
  Fade(*_group, 1, 0, _animDuration).OnComplete([object] { object->SetActive(false); });
}

void Panel::Reflect(engine::data::TypeBuilder<Panel>& b) {
  b.Field("_hideOnStart", &Panel::_hideOnStart, {.help = "Hidden before the first frame; only the start screen is not."})
      .Field("_animDuration", &Panel::_animDuration, {.help = "Seconds of the fade in and out."});
}

}  // namespace Quill::UI::Main
