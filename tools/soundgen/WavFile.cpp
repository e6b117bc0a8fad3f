/*
 * Builds the whole WAV image in a string, a 44-byte header followed by interleaved samples, and
 * writes it out in one go. The sound's shape and size are checked before the target is opened, so
 * a rejected sound leaves an existing file untouched.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// WAV is little-endian whatever the machine; writing byte by byte keeps the files identical
// everywhere.
void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int b = 0; b < size; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xffu));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Sound& sound, int rate) {
  if (sound.empty() || sound.size() > 2) throw std::invalid_argument("a clip has one or two channels");
  const std::size_t frames = sound[0].size();
  for (const Mono& channel : sound)
    if (channel.size() != frames) throw std::invalid_argument("the channels differ in length");
  const auto channels = static_cast<std::uint32_t>(sound.size());
  const std::uint64_t dataBytes = std::uint64_t{frames} * channels * 2;
  // The RIFF size field must hold the data plus 36 header bytes in 32 bits. Counting in 64 bits
  // catches a longer clip here instead of letting the size wrap.
  if (dataBytes > 0xffffffffu - 36) throw std::length_error("too long for a WAV file: " + path.string());

  std::string bytes = "RIFF";
  Put(bytes, static_cast<std::uint32_t>(36 + dataBytes), 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // size of the format chunk
  Put(bytes, 1, 2);   // integer PCM
  Put(bytes, channels, 2);
  Put(bytes, static_cast<std::uint32_t>(rate), 4);
  Put(bytes, static_cast<std::uint32_t>(rate) * channels * 2, 4);  // bytes per second
  Put(bytes, channels * 2, 2);              // bytes per frame
  Put(bytes, 16, 2);                        // bits per sample
  bytes += "data";
  Put(bytes, static_cast<std::uint32_t>(dataBytes), 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Mono& channel : sound) {
      // Full scale is symmetric: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds to 16384.
      // Clamping first keeps the result within 16 bits.
      const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767));
      Put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write sticks to the stream, so this one test reports either.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
