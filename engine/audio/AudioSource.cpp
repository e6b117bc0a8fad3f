/*
 * Plays a clip on a backend voice that is made at the first Play needing one and reused
 * afterwards. Enabling may start the sound, and disabling stops it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine::audio {

AudioSource::~AudioSource() {
  if (HasVoice()) AudioSystem::Backend().DestroyVoice(voice_);
}

// After a change of backend the generations differ, so the old id is not used on the new backend
// and Play makes another voice.
bool AudioSource::HasVoice() const { return voice_ != 0 && generation_ == AudioSystem::Generation(); }

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  if (!_clip || _clip->Empty()) {
    // Ends an earlier clip that may still be sounding.
    Stop();
    return;
  }
  AudioBackend& backend = AudioSystem::Backend();
  if (!HasVoice()) {
    voice_ = backend.CreateVoice();
    generation_ = AudioSystem::Generation();
  }
  backend.Play(voice_, *_clip, {std::clamp(_volume, 0.0f, 1.0f), std::max(_pitch, MinPitch), _loop});
}

void AudioSource::Stop() {
  if (HasVoice()) AudioSystem::Backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return HasVoice() && AudioSystem::Backend().IsPlaying(voice_); }

float AudioSource::Time() const { return HasVoice() ? AudioSystem::Backend().PlaybackTime(voice_) : 0.0f; }

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine::audio
