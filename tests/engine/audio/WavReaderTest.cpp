/*
 * Decodes WAV files built in memory and checks the samples, or the reason given when a file is
 * refused. The helpers build a file from the inside out: numbers go into chunk bodies, and chunks
 * into a RIFF container with matching sizes. Both tests walk a table of such files, the first with
 * those that decode to 16-bit samples, the second with those that must fail and leave the result
 * empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavReader.h"

using engine::audio::ReadWav;
using engine::audio::WavSound;

namespace {

// Writes the low byte first, as WAV stores numbers: 8000 in 4 bytes is 40 1F 00 00.
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Chunk(const char* id, const std::string& body) {
  std::string out(id, 4);
  Put(out, static_cast<std::uint32_t>(body.size()), 4);
  out += body;
  // The pad byte keeps chunks on even offsets and is not counted in the size: "abc" is stored with
  // size 3 but takes 4 bytes.
  if (body.size() % 2) out.push_back('\0');
  return out;
}

std::string Fmt(int tag, int channels, int rate, int bits, bool extensible = false) {
  std::string f;
  // An extensible header has the marker 0xFFFE here and the real tag further down, at the start of
  // the sub-format GUID.
  Put(f, extensible ? 0xFFFE : static_cast<std::uint32_t>(tag), 2);
  Put(f, static_cast<std::uint32_t>(channels), 2);
  Put(f, static_cast<std::uint32_t>(rate), 4);
  Put(f, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  Put(f, static_cast<std::uint32_t>(channels * bits / 8), 2);
  Put(f, static_cast<std::uint32_t>(bits), 2);
  if (extensible) {
    // The extension is 22 bytes: 2 for the valid bits, 4 for the channel mask and 16 for the GUID,
    // whose first 2 are the tag.
    Put(f, 22, 2);
    Put(f, static_cast<std::uint32_t>(bits), 2);
    Put(f, 0, 4);  // channel mask
    Put(f, static_cast<std::uint32_t>(tag), 2);
    f.append(14, '\x01');  // the rest of the sub-format GUID
  }
  return Chunk("fmt ", f);
}

std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The size leaves out the 8 bytes of "RIFF" and of the size itself, so it starts at 4 for
  // "WAVE".
  Put(out, static_cast<std::uint32_t>(4 + chunks.size()), 4);
  return out + "WAVE" + chunks;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

struct Decoded {
  const char* name;
  std::string file;
  int channels;
  std::vector<std::int16_t> samples;
};

TEST(WavReaderTest, EveryEncodingBecomesTheSame16BitSamples) {
  const std::string floats = [] {
    std::string s;
    for (float v : {0.5f, -1.0f, 2.0f}) {
      std::uint32_t bits;
      std::memcpy(&bits, &v, 4);
      Put(s, bits, 4);
    }
    return s;
  }();
  // Half scale is 16384: 8-bit 0xC0 is (192 - 128) * 256, and 24-bit 0x400012 loses its low byte
  // to give 0x4000. Floats are scaled by 32767, so 0.5 is 16383.5 rounded up, and -1 is -32767
  // where 16-bit input can reach -32768. The five bytes of the cut case hold one 4-byte stereo
  // frame and one byte over.
  const Decoded cases[] = {
      {"16-bit mono", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", Bytes({0x00, 0x40, 0x00, 0x80}))), 1, {16384, -32768}},
      {"8-bit is unsigned", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", Bytes({0x80, 0xC0, 0x00}))), 1, {0, 16384, -32768}},
      {"24-bit keeps the high bytes", Riff(Fmt(1, 1, 8000, 24) + Chunk("data", Bytes({0x12, 0x00, 0x40}))), 1, {16384}},
      {"32-bit integer", Riff(Fmt(1, 1, 8000, 32) + Chunk("data", Bytes({0, 0, 0x00, 0xC0}))), 1, {-16384}},
      {"float is clamped", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", floats)), 1, {16384, -32767, 32767}},
      {"extensible header", Riff(Fmt(1, 1, 8000, 16, true) + Chunk("data", Bytes({0x01, 0x00}))), 1, {1}},
      {"unknown chunks and odd padding are skipped",
       Riff(Chunk("LIST", "abc") + Fmt(1, 1, 8000, 16) + Chunk("data", Bytes({0x02, 0x00}))), 1, {2}},
      {"three channels keep the first two",
       Riff(Fmt(1, 3, 8000, 16) + Chunk("data", Bytes({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}))), 2, {1, 2, 4, 5}},
      {"a cut last frame is dropped", Riff(Fmt(1, 2, 8000, 16) + Chunk("data", Bytes({1, 0, 2, 0, 3}))), 2, {1, 2}},
  };
  for (const auto& c : cases) {
    WavSound sound;
    std::string why;
    ASSERT_TRUE(ReadWav(c.file, sound, why)) << c.name << ": " << why;
    EXPECT_EQ(sound.channels, c.channels) << c.name;
    EXPECT_EQ(sound.sampleRate, 8000) << c.name;
    EXPECT_EQ(sound.samples, c.samples) << c.name;
  }
}

TEST(WavReaderTest, AFileThatCannotBePlayedIsRefusedWithItsReason) {
  std::string longData = Chunk("data", Bytes({1, 0, 2, 0}));
  // Byte 4 is the low byte of the size, right after the four-letter id.
  longData[4] = 100;  // claims 100 bytes, holds 4
  // Cutting the file to 30 bytes leaves 10 of the 16 format bytes. The 12-bit file has the
  // accepted tag 1 and is refused for its depth, and 2 data bytes are half of a stereo frame.
  const struct {
    const char* name;
    std::string file;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a RIFF/WAVE file"},
      {"not RIFF", "RIFF and nothing else", "not a RIFF/WAVE file"},
      {"no format", Riff(Chunk("data", Bytes({1, 0}))), "the data chunk comes before the format chunk"},
      {"no data", Riff(Fmt(1, 1, 8000, 16)), "the file has no data chunk"},
      {"empty data", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", "")), "the file holds no sound"},
      {"less than a frame", Riff(Fmt(1, 2, 8000, 16) + Chunk("data", Bytes({1, 0}))), "the file holds no sound"},
      {"data past the end", Riff(Fmt(1, 1, 8000, 16) + longData), "the \"data\" chunk runs past the end of the file"},
      {"truncated header", Riff(Fmt(1, 1, 8000, 16)).substr(0, 30), "the \"fmt \" chunk runs past the end of the file"},
      {"compressed", Riff(Fmt(2, 1, 8000, 4) + Chunk("data", Bytes({1, 0}))), "unsupported WAV encoding 2"},
      {"12-bit", Riff(Fmt(1, 1, 8000, 12) + Chunk("data", Bytes({1, 0}))), "unsupported WAV encoding 1"},
      {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", Bytes({1, 0}))), "the file has no channels"},
      {"no rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", Bytes({1, 0}))), "the file has no channels or no sample rate"},
  };
  for (const auto& c : cases) {
    WavSound sound;
    std::string why;
    EXPECT_FALSE(ReadWav(c.file, sound, why)) << c.name;
    // The reason is matched as a prefix, so a case may give only the start of a longer message.
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.name << ": " << why;
    EXPECT_TRUE(sound.samples.empty()) << c.name;
  }
}

}  // namespace
