/*
 * Turns button clicks and level events into sound. Awake hooks up the buttons, creates one looping
 * music source and subscribes to the level manager; from then on the handlers do the work. Music
 * changes reuse that single source, while effects go through the sound holder. Throw-outs start a
 * burst that a routine spreads over several frames, guarded by a flag.
 */
#include "Services/SoundManager.h"

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace Services {

namespace {

using Imported_Assets::Data_Holder::SoundHolder;
using Imported_Assets::Data_Holder::SoundNames;

// Asked for on each use and not cached, so the sounds come from whichever holder is the default at
// that moment.
SoundHolder& Holder() { return Game::Player::Published(SoundHolder::Default(), "SoundHolder.Default"); }

// The first option of a pack with a clip, or null.
const SoundHolder::SoundOption* FirstOption(const char* packKey) {
  const SoundHolder::SoundPack* pack = Holder().GetPack(packKey);
  // Only the front option is tried: if it has no clip the result is null, even when later options
  // have one.
  if (!pack || pack->sounds.empty() || !pack->sounds.front().clip) return nullptr;
  return &pack->sounds.front();
}

}  // namespace

void SoundManager::Awake() {
  // Buttons made later (a panel's copy, a new level) make no click.
  for (engine::ui::Button* button : GetGameObject().GetScene().FindObjectsOfType<engine::ui::Button>())
    button->OnClick.Add(this, &SoundManager::PlayClickSound);

  // The level events below can lead to PlayMusic, which dereferences _musicSource, so the source
  // has to exist before they are hooked up.
  SpawnMusicSource();

  LevelManager& levels = Game::Player::Published(LevelManager::Default(), "LevelManager.Default");
  levels.OnHumanThrowOut.Add(this, &SoundManager::PlayHitAndScream);
  levels.OnLevelSelected.Add(this, &SoundManager::SwitchMusicToBackground);
  levels.OnFinishReached.Add(this, &SoundManager::SwitchMusicToFinish);
  levels.OnSplash.Add(this, &SoundManager::SpawnSplashSound);
  levels.OnLevelWin.Add(this, &SoundManager::PlayWinEffect);
  levels.OnLevelLose.Add(this, &SoundManager::PlayLoseEffect);
}

void SoundManager::PlayClickSound() { Holder().PlayFromSoundPack(SoundNames::ButtonClick, false); }

void SoundManager::SpawnMusicSource() {
  _musicSource = &Holder().SpawnSoundSource();
  _musicSource->SetLoop(true);
  PlayMusic(SoundNames::BackgroundMusic);
}

void SoundManager::SwitchMusicToBackground() { PlayMusic(SoundNames::BackgroundMusic); }

void SoundManager::SwitchMusicToFinish() {
  PlayMusic(SoundNames::FinishMusic);
  // The cheers go through the holder and not the music source, so they do not replace the track
  // just started.
  Holder().PlayFromSoundPack(SoundNames::FinishCheers, false);
}

void SoundManager::PlayMusic(const char* packKey) {
  const SoundHolder::SoundOption* option = FirstOption(packKey);
  if (!option) {
    // With nothing to play for the new phase, the old track is stopped and not left running.
    _musicSource->Stop();
    return;
  }
  _musicSource->SetVolume(option->volume);
  _musicSource->SetClip(option->clip);
  // Music stays at its natural pitch, without the variation that effects get.
  _musicSource->SetPitch(1);
  _musicSource->Play();  // from the clip's beginning, also when it was already playing
}

void SoundManager::SpawnSplashSound() {
  // The first option, not a random one; its pitch varies like any effect's.
  if (const SoundHolder::SoundOption* option = FirstOption(SoundNames::FinishSplash))
    Holder().SpawnSoundSource(*option->clip, option->volume, false);
}

void SoundManager::PlayWinEffect() { Holder().PlayFromSoundPack(SoundNames::WinEffect, false); }

void SoundManager::PlayLoseEffect() { Holder().PlayFromSoundPack(SoundNames::LoseEffect, false); }

void SoundManager::PlayHitAndScream() {
  // Knock-outs during a burst add nothing to it.
  if (_alreadyPlayedHitAndScream) return;
  _alreadyPlayedHitAndScream = true;
  // A routine lets the pairs follow one another; played here in a loop, they would all start in
  // the same frame.
  StartRoutine(HitAndScreamBurst());
}

engine::Routine SoundManager::HitAndScreamBurst() {
  const int pairs = engine::Random::Range(3, 5);
  for (int i = 0; i < pairs; ++i) {
    Holder().PlayFromSoundPack(SoundNames::HitEffect, false);
    Holder().PlayFromSoundPack(SoundNames::ScreamEffect, false);
    const int frames = engine::Random::Range(1, 6);
    // Each pass waits one frame, so a draw of 4 puts four frames between this pair and the next.
    for (int f = 0; f < frames; ++f) co_await engine::NextFrame{};
  }
  // Reached after the last pair's wait as well, so a throw-out during that wait still counts as
  // part of the burst.
  _alreadyPlayedHitAndScream = false;
}

}  // namespace Services
