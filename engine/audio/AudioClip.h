#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio {

// A sound: 16-bit PCM, mono or stereo, read from a WAV file under the assets folder. A clip
// whose file is missing or unreadable stays empty and plays nothing. AudioClips shares the clips
// of the assets folder by path; fields of type `const AudioClip*` are authored as such a path
// (see AudioClipCodec.h).
class AudioClip {
 public:
  AudioClip();

  // The WAV file, relative to the assets folder ("sounds/click.wav").
  const std::string& File() const { return _file; }
  void SetFile(std::string file) { _file = std::move(file); }

  // Reads a WAV file; on failure leaves the clip empty and returns false with the reason in
  // `why`. See ReadWav for the encodings read.
  bool Load(const std::filesystem::path& wavFile, std::string& why);
  // Samples interleaved by channel; throws engine::Error for a shape that cannot be played.
  void SetSamples(int channels, int sampleRate, std::vector<std::int16_t> samples);

  bool Empty() const { return samples_.empty(); }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  float Length() const;  // seconds
  // New whenever the samples change, so a backend can cache what it made from them.
  std::uint64_t Id() const { return id_; }

 private:
  bool Fail(std::string& why, const char* reason);

  std::string _file;
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::vector<std::int16_t> samples_;
  std::uint64_t id_;
};

}  // namespace engine::audio
