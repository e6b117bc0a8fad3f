/*
 * Derives the overlay from the engine's time scale on each update, so whatever sets the scale to 0
 * brings it up, and the continue button ends the pause by setting the scale itself.
 */
#include "UI/PauseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"

namespace UI {

void PauseOverlay::Start() {
  if (_continueButton) _continueButton->OnClick.Add(this, &PauseOverlay::Continue);
}

void PauseOverlay::Update() {
  if (!_overlay) return;
  const bool paused = engine::Time::TimeScale() == 0;
  if (_overlay->ActiveSelf() != paused) _overlay->SetActive(paused);
}

void PauseOverlay::Continue() {
  // Time resumes at normal speed, whatever the scale was before the pause.
  engine::Time::SetTimeScale(1);
  if (_overlay) _overlay->SetActive(false);
}

void PauseOverlay::Reflect(engine::data::TypeBuilder<PauseOverlay>& b) {
  b.Field("_overlay", &PauseOverlay::_overlay, {.help = "Shown while game time stands still."})
      .Field("_continueButton", &PauseOverlay::_continueButton, {.help = "Lets time run again when tapped."});
}

}  // namespace UI
