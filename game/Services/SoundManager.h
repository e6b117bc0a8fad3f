#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::audio {
class AudioSource;
}

namespace Services {

// Owns the one music emitter and switches it between the level's background music and the
// finish music; answers the level events with their effects, a burst of hits and screams when
// humans are knocked out, and a click for every button present when it is created.
class SoundManager : public engine::Component {
 public:
  void PlayHitAndScream();
  void PlayClickSound();
  void SpawnMusicSource();
  void SwitchMusicToFinish();
  void SwitchMusicToBackground();
  void SpawnSplashSound();
  void PlayWinEffect();
  void PlayLoseEffect();

  void Awake() override;

 private:
  // Always the first option of the pack at pitch 1; looping stays on. A missing or empty pack
  // leaves the emitter silent.
  void PlayMusic(const char* packKey);
  engine::Routine HitAndScreamBurst();

  engine::Ref<engine::audio::AudioSource> _musicSource;
  bool _alreadyPlayedHitAndScream = false;
};

}  // namespace Services
