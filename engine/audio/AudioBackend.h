#pragma once
#include <cstdint>

namespace engine::audio {

class AudioClip;

// A voice plays one clip at a time; 0 is no voice.
using VoiceId = std::uint32_t;

struct Playback {
  float volume = 1;  // 0..1
  float pitch = 1;   // > 0; also the speed
  bool loop = false;
};

// Sound output. Voices belong to the backend that made them.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  // Starts `clip` from its beginning on the voice, replacing whatever the voice played.
  virtual void Play(VoiceId voice, const AudioClip& clip, const Playback& playback) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip; 0 when the voice is not playing.
  virtual float PlaybackTime(VoiceId voice) const = 0;
  // Scales every voice: 0 mutes, 1 is full volume.
  virtual void SetMasterGain(float gain) = 0;
};

}  // namespace engine::audio
