#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Plays nothing but keeps time on the real clock as a device would: a one-shot voice stops after
// its clip's length divided by its pitch, a looping one never. It records every play, for tests.
class SilentBackend final : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;  // the clip's file
    float volume, pitch;
    bool loop;
    double time;  // real time of the play
  };

  const std::vector<PlayRecord>& Plays() const { return plays_; }
  float MasterGain() const { return masterGain_; }

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, const AudioClip& clip, const Playback& playback) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float PlaybackTime(VoiceId voice) const override;
  void SetMasterGain(float gain) override { masterGain_ = gain; }

 private:
  struct Voice {
    bool playing = false;
    bool loop = false;
    double start = 0;
    float pitch = 1;
    float length = 0;
  };
  // Seconds of the clip played so far, ignoring the end of a one-shot.
  static double Elapsed(const Voice& v);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId last_ = 0;
  std::vector<PlayRecord> plays_;
  float masterGain_ = 1;
};

}  // namespace engine::audio
