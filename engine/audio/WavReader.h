#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Sound read from a RIFF/WAVE file: 16-bit samples interleaved by channel.
struct WavSound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Decodes the bytes of a WAV file: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain
// or in the extensible header. More than two channels keep the first two; a last frame cut
// short is dropped. False with the reason in `why` for anything else, including a missing or
// empty data chunk and a chunk that runs past the end of the file.
bool ReadWav(std::string_view bytes, WavSound& sound, std::string& why);

}  // namespace engine::audio
