#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Sound through OpenAL Soft on the default output device. Each clip becomes one buffer, made at
// its first play and kept for the backend's life; voices borrow sources from a pool. Voices are
// not placed in space: every sound plays as if at the listener.
class OpenAlBackend final : public AudioBackend {
 public:
  // Null when no device or context opens.
  static std::unique_ptr<OpenAlBackend> Open();
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, const AudioClip& clip, const Playback& playback) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float PlaybackTime(VoiceId voice) const override;
  void SetMasterGain(float gain) override;

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::audio
