#pragma once
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::audio {

class AudioClip;

// An emitter: plays its clip through the AudioSystem's backend while the component is live.
// Volume, pitch and loop are taken at each Play.
class AudioSource : public Component {
 public:
  static constexpr float MinPitch = 0.01f;

  static void Reflect(data::TypeBuilder<AudioSource>& b);

  ~AudioSource() override;

  const AudioClip* Clip() const { return _clip; }
  void SetClip(const AudioClip* clip) { _clip = clip; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume; }  // played clamped to 0..1
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }  // played at MinPitch at least
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  // Plays the clip from its start, also when it was already playing. Without a clip, with an
  // empty one or on a source that is not live, nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const;
  float Time() const;  // seconds into the clip

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasVoice() const;

  const AudioClip* _clip = nullptr;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _playOnAwake = true;

  VoiceId voice_ = 0;
  std::uint64_t generation_ = 0;  // of the backend that made the voice
};

}  // namespace engine::audio
