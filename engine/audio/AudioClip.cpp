/*
 * Holds decoded samples under an id that is renewed whenever they are replaced or dropped. Load
 * reads the whole file into memory and has ReadWav decode it; success ends in SetSamples, failure
 * in Fail.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/audio/WavReader.h"
#include "engine/core/Errors.h"

namespace engine::audio {
namespace {
// One counter serves all clips, so two clips do not share an id.
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

AudioClip::AudioClip() : id_(NextId()) {}

float AudioClip::Length() const {
  // 88200 stereo samples are 44100 frames, which last one second at 44100 Hz.
  return static_cast<float>(static_cast<double>(samples_.size() / static_cast<size_t>(channels_)) / sampleRate_);
}

void AudioClip::SetSamples(int channels, int sampleRate, std::vector<std::int16_t> samples) {
  // Checked before the first assignment, so a throw leaves the clip as it was.
  if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.size() % static_cast<size_t>(channels) != 0)
    throw Error("a clip has one or two channels, a positive sample rate and whole frames");
  channels_ = channels;
  sampleRate_ = sampleRate;
  samples_ = std::move(samples);
  id_ = NextId();
}

bool AudioClip::Fail(std::string& why, const char* reason) {
  why = reason;
  samples_.clear();
  id_ = NextId();
  return false;
}

bool AudioClip::Load(const std::filesystem::path& wavFile, std::string& why) {
  std::ifstream in(wavFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open leaves the stream failed without end-of-file.
  if (!in.good() && !in.eof()) return Fail(why, "cannot read the file");
  WavSound sound;
  std::string reason;
  if (!ReadWav(bytes, sound, reason)) return Fail(why, reason.c_str());
  SetSamples(sound.channels, sound.sampleRate, std::move(sound.samples));
  return true;
}

}  // namespace engine::audio
