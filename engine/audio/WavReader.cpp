/*
 * Walks the chunks of a RIFF file, skipping unknown ones, until the first data chunk, which it
 * converts to 16-bit samples. The format chunk must come earlier, as it gives the frame size and
 * the decoding that Sample uses. Failures put their reason in the caller's string, and the output
 * sound is written only once everything has been decoded.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine::audio {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Builds the value from little-endian bytes whatever the host's order: 01 02 00 00 gives 513. The
// caller must ensure that four bytes exist at the offset.
std::uint32_t U32(std::string_view b, size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

std::uint16_t U16(std::string_view b, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// The result is false in every case, so ReadWav can set the reason and return in one statement.
bool Fail(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}

std::optional<Format> ReadFormat(std::string_view chunk, std::string& why) {
  if (chunk.size() < 16) {
    Fail(why, "the format chunk is too short");
    return std::nullopt;
  }
  Format f;
  f.tag = U16(chunk, 0);
  f.channels = U16(chunk, 2);
  // Capped while still unsigned, because a header value above the int range could turn negative in
  // the cast.
  f.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(chunk, 4), 1u << 24));
  f.bits = U16(chunk, 14);
  // The extensible header names the real encoding in the first two bytes of its sub-format.
  if (f.tag == FormatExtensible) {
    // The sub-format starts at byte 24 and two bytes of it are read, hence 26.
    if (chunk.size() < 26) {
      Fail(why, "the extensible format chunk is too short");
      return std::nullopt;
    }
    f.tag = U16(chunk, 24);
  }
  const bool known = (f.tag == FormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) ||
                     (f.tag == FormatFloat && f.bits == 32);
  if (!known) {
    Fail(why, "unsupported WAV encoding " + std::to_string(f.tag) + " with " + std::to_string(f.bits) +
                  " bits per sample (PCM of 8, 16, 24 or 32 bits and 32-bit float are read)");
    return std::nullopt;
  }
  if (f.channels < 1 || f.sampleRate < 1) {
    Fail(why, "the file has no channels or no sample rate");
    return std::nullopt;
  }
  return f;
}

// One sample at `p` as 16 bits.
std::int16_t Sample(const Format& f, const char* p) {
  const auto byte = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  switch (f.bits) {
    // Eight-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
    // 255 becomes 32512.
    case 8: return static_cast<std::int16_t>((static_cast<int>(byte(0)) - 128) * 256);
    case 16: return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(0) | byte(1) << 8));
    // Keeps the upper two of the three bytes; the lowest is below 16-bit precision.
    case 24: return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(1) | byte(2) << 8));
    default: break;
  }
  const std::uint32_t bits = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
  if (f.tag == FormatPcm) return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16));
  float v;
  std::memcpy(&v, &bits, sizeof v);
  // Clamping would let a NaN through, and lround has no defined result for it.
  if (!(v == v)) v = 0;  // NaN
  // The scale is the same on both sides: 1 gives 32767, -1 gives -32767, and louder values are cut
  // to these.
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

bool ReadWav(std::string_view bytes, WavSound& sound, std::string& why) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fail(why, "not a RIFF/WAVE file");
  std::optional<Format> format;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = U32(bytes, at + 4);
    at += 8;
    // The loop condition keeps the offset within the file here, so the subtraction cannot wrap.
    if (size > bytes.size() - at)
      return Fail(why, "the \"" + std::string(id) + "\" chunk runs past the end of the file");
    const std::string_view chunk = bytes.substr(at, size);
    // A chunk of 5 bytes advances by 6. The step may pass the end of the file when the last pad
    // byte is absent; the loop then simply ends.
    at += size + (size & 1);  // chunks are padded to an even length
    if (id == "fmt ") {
      format = ReadFormat(chunk, why);
      if (!format) return false;
    } else if (id == "data") {
      if (!format) return Fail(why, "the data chunk comes before the format chunk");
      const size_t sampleBytes = static_cast<size_t>(format->bits / 8);
      const size_t frameBytes = sampleBytes * static_cast<size_t>(format->channels);
      // Rounds down: 10 bytes of 4-byte frames give 2 frames. ReadFormat has ensured at least one
      // channel and 8 bits, so the divisor is not zero.
      const size_t frames = chunk.size() / frameBytes;
      if (frames == 0) return Fail(why, "the file holds no sound");
      const int kept = std::min(format->channels, 2);
      std::vector<std::int16_t> samples;
      samples.reserve(frames * static_cast<size_t>(kept));
      for (size_t frame = 0; frame < frames; ++frame)
        for (int c = 0; c < kept; ++c)
          samples.push_back(Sample(*format, chunk.data() + frame * frameBytes + static_cast<size_t>(c) * sampleBytes));
      sound.channels = kept;
      sound.sampleRate = format->sampleRate;
      sound.samples = std::move(samples);
      return true;
    }
  }
  return Fail(why, format ? "the file has no data chunk" : "the file has no format chunk");
}

}  // namespace engine::audio
