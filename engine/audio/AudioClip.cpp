#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

bool LeavesFolder(const std::filesystem::path& relative) {
  return relative.is_absolute() || std::any_of(relative.begin(), relative.end(), [](const auto& part) {
           return part == "..";
         });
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

void AudioClip::Empty(const std::string& why) {
  Log::Warning("assets/" + _file + ": " + why + "; the clip plays nothing");
  samples_.clear();
  id_ = NextId();
}

bool AudioClip::Load(const std::filesystem::path& assetsFolder) {
  if (_file.empty() || LeavesFolder(_file)) {
    Empty("not a file inside the assets folder");
    return false;
  }
  SDL_AudioSpec spec;
  Uint8* raw = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV((assetsFolder / _file).string().c_str(), &spec, &raw, &bytes)) {
    Empty(SDL_GetError());
    return false;
  }
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(raw, &SDL_FreeWAV);
  const Uint8 channels = std::min<Uint8>(spec.channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0) {
    Empty(SDL_GetError());
    return false;
  }
  std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), wav.get(), bytes);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  cvt.len_cvt = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Empty(SDL_GetError());
    return false;
  }
  // Whole frames only: a file cut inside a frame drops the broken one.
  const size_t frames = static_cast<size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * channels);
  std::vector<std::int16_t> samples(frames * channels);
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  SetSamples(channels, spec.freq, std::move(samples));
  return true;
}

}  // namespace engine::audio
