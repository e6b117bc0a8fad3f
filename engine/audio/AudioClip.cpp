#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "engine/core/Errors.h"

namespace engine::audio {
namespace {
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

AudioClip::AudioClip() : id_(NextId()) {}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(samples_.size() / static_cast<size_t>(channels_)) / sampleRate_);
}

void AudioClip::SetSamples(int channels, int sampleRate, std::vector<std::int16_t> samples) {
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
  SDL_AudioSpec spec;
  Uint8* raw = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(wavFile.string().c_str(), &spec, &raw, &bytes)) return Fail(why, SDL_GetError());
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(raw, &SDL_FreeWAV);
  const Uint8 channels = std::min<Uint8>(spec.channels, 2);
  if (channels == 0 || spec.freq <= 0) return Fail(why, "the file has no channels or no sample rate");
  // Nothing to play: a clip of no samples would reach the copies below with no buffer.
  if (bytes < spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8u) return Fail(why, "the file holds no sound");
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0)
    return Fail(why, SDL_GetError());
  std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), wav.get(), bytes);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  cvt.len_cvt = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return Fail(why, SDL_GetError());
  // Whole frames only: a file cut inside a frame drops the broken one.
  const size_t frames = static_cast<size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * channels);
  std::vector<std::int16_t> samples(frames * channels);
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  SetSamples(channels, spec.freq, std::move(samples));
  return true;
}

}  // namespace engine::audio
