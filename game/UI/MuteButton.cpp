/*
 * Keeps no mute flag of its own: the audio system holds the state, a tap flips it, and each update
 * brings the mark in line with it.
 */
#include "UI/MuteButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"

namespace UI {

using engine::audio::AudioSystem;

void MuteButton::Start() {
  if (_button) _button->OnClick.Add(this, &MuteButton::Toggle);
  Update();
}

void MuteButton::Update() {
  if (_mutedMark && _mutedMark->ActiveSelf() != AudioSystem::Muted()) _mutedMark->SetActive(AudioSystem::Muted());
}

void MuteButton::Toggle() {
  AudioSystem::SetMuted(!AudioSystem::Muted());
  // Changes the mark together with the sound instead of at the next update.
  Update();
}

void MuteButton::Reflect(engine::data::TypeBuilder<MuteButton>& b) {
  b.Field("_button", &MuteButton::_button)
      .Field("_mutedMark", &MuteButton::_mutedMark, {.help = "Shown across the speaker while sound is muted."});
}

}  // namespace UI
