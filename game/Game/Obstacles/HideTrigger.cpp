/*
 * Collects a group's mesh renderers at wake-up, then fades them when a human touches the volume
 * and switches the whole group off. Awake fills the list that Hide walks later, and OnTriggerEnter
 * lets through one contact and passes it to SmoothHide. Hide runs as a routine because its delay
 * and fade span many frames.
 */
#include "Game/Obstacles/HideTrigger.h"

#include "Game/HumanComponents/Human.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/visual/MaterialTweens.h"

namespace Game::Obstacles {

namespace {

// Whether the object and all above it are switched on. While a level is being copied, the
// objects after this one are not activated yet, so their own switches are what counts.
bool ActiveAsAuthored(const engine::Transform& transform) {
  for (const engine::Transform* t = &transform; t; t = t->Parent())
    if (!t->GetGameObject().ActiveSelf()) return false;
  return true;
}

}  // namespace

void HideTrigger::Awake() {
  std::vector<engine::visual::MeshRenderer*> found;
  _renderersHolder->GetGameObject().GetComponentsInChildren(found, true);
  // An object switched off itself, or under a parent that is, stays out of the list and is not
  // faded.
  for (engine::visual::MeshRenderer* renderer : found)
    if (ActiveAsAuthored(renderer->GetTransform())) _renderers.emplace_back(renderer);
}

void HideTrigger::OnTriggerEnter(engine::Component& otherVolume) {
  if (!otherVolume.GetGameObject().GetComponent<HumanComponents::Human>() || _alreadyTriggered) return;
  // Set before the fade starts, so the rest of the crowd entering behind the first human does not
  // start it again.
  _alreadyTriggered = true;
  SmoothHide();
}

void HideTrigger::SmoothHide() { StartRoutine(Hide()); }

engine::Routine HideTrigger::Hide() {
  co_await engine::WaitForSeconds{_hideDelay};
  // A renderer may be destroyed during the delay, hence the test of each reference. The name match
  // is case-sensitive and finds "Text" anywhere in the name.
  for (const auto& renderer : _renderers)
    if (renderer && renderer->GetGameObject().Name().find("Text") == std::string::npos)
      engine::visual::FadeTo(*renderer, 0, _hideTime);
  // The fades run alongside this routine, so it waits out their length before switching the group
  // off: with a delay of 1 and a time of 0.5, that comes about 1.5 seconds after the start.
  co_await engine::WaitForSeconds{_hideTime};
  _renderersHolder->GetGameObject().SetActive(false);
}

void HideTrigger::Reflect(engine::data::TypeBuilder<HideTrigger>& b) {
  b.Field("_renderersHolder", &HideTrigger::_renderersHolder,
         {.help = "The group to hide: this object and everything below it."})
      .Field("_hideDelay", &HideTrigger::_hideDelay,
             {.help = "Seconds between the first human and the start of the fade."})
      .Field("_hideTime", &HideTrigger::_hideTime,
             {.help = "Seconds the fade lasts; the group is switched off when it ends."});
}

}  // namespace Game::Obstacles
