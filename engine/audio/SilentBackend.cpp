/*
 * Imitates playback by arithmetic on the real clock. Play stores the start time, pitch and length,
 * and nothing runs afterwards: IsPlaying and PlaybackTime work out the position when asked. A
 * one-shot that has run out therefore keeps its playing flag.
 */
#include "engine/audio/SilentBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine::audio {

VoiceId SilentBackend::CreateVoice() {
  voices_.emplace(++last_, Voice{});
  return last_;
}

void SilentBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void SilentBackend::Play(VoiceId voice, const AudioClip& clip, const Playback& playback) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  const double now = Time::RealTimePrecise();
  // Logged before the clip is judged, so plays of empty clips count too.
  plays_.push_back({clip.File(), playback.volume, playback.pitch, playback.loop, now});
  it->second = {!clip.Empty() && playback.pitch > 0, playback.loop, now, playback.pitch, clip.Length()};
}

void SilentBackend::Stop(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

double SilentBackend::Elapsed(const Voice& v) { return (Time::RealTimePrecise() - v.start) * v.pitch; }

bool SilentBackend::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.playing) return false;
  // A 3 second clip at pitch 2 has reached 2 after one second and ends at 1.5.
  return it->second.loop || Elapsed(it->second) < it->second.length;
}

float SilentBackend::PlaybackTime(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0;
  const Voice& v = voices_.at(voice);
  const double elapsed = Elapsed(v);
  return static_cast<float>(v.loop ? std::fmod(elapsed, static_cast<double>(v.length)) : elapsed);
}

}  // namespace engine::audio
