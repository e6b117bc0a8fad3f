/*
 * Builds audio sources from template JSON and checks how their clip path is loaded, shared, saved
 * and reported when it fails. Wav makes small silent sound files for the asset folder, and Build
 * turns a test's fields into a one-object template and instantiates it. Loaded clips are cached
 * outside the scene, so the fixture empties that cache after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/Template.h"
#include "tests/engine/data/AssetFolder.h"

using namespace engine;
using namespace engine::audio;

namespace {

// A mono 16-bit PCM WAV file of `frames` silent samples.
std::string Wav(std::uint32_t sampleRate, std::uint32_t frames) {
  std::string out;
  auto text = [&](const char* s) { out.append(s, 4); };
  // Written byte by byte, low byte first, so the file is little-endian on any machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  const std::uint32_t bytes = frames * 2;
  text("RIFF");
  // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36, plus the samples.
  u32(36 + bytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(sampleRate);
  u32(sampleRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(bytes);
  out.append(bytes, '\0');
  return out;
}

class AudioTypesTest : public testing_support::AssetFolder {
 protected:
  AudioTypesTest() { RegisterTypes(data::Registry::Global()); }
  ~AudioTypesTest() override {
    // Sources point to clips in the cache, so they go before it is cleared.
    scene.reset();
    AudioClips::Clear();
  }

  // `fields`: the source's fields, as the inside of its JSON object.
  GameObject* Build(const std::string& fields) {
    auto t = data::TemplateFromText(
        R"({"name": "AudioPlayer", "components": [{"type": "AudioSource", )" + fields + "}]}", "AudioPlayer.json");
    // Null when the text was refused, which is how a test sees a bad clip path.
    return t ? scene->Instantiate(*t) : nullptr;
  }
};

TEST_F(AudioTypesTest, ASourceAuthorsItsClipAsAWavPathReadOnceAndShared) {
  Write("sounds/pop.wav", Wav(8000, 4000));
  LogCapture log;
  GameObject* player = Build(R"("clip": "sounds/pop.wav", "volume": 0.5, "pitch": 1.25, "loop": true, "playOnAwake": false)");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  const auto& source = *player->GetComponent<AudioSource>();
  ASSERT_NE(source.Clip(), nullptr);
  EXPECT_FLOAT_EQ(source.Clip()->Length(), 0.5f);
  // The ./ spells the same file differently, and still has to give the same pointer.
  EXPECT_EQ(source.Clip(), AudioClips::Load("sounds/./pop.wav"));  // one clip per file
  EXPECT_EQ(source.Volume(), 0.5f);
  EXPECT_EQ(source.Pitch(), 1.25f);
  EXPECT_TRUE(source.Loop());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(data::SaveComponentText(*data::Registry::Global().Find("AudioSource"), source),
            R"({"clip":"sounds/pop.wav","loop":true,"pitch":1.25,"playOnAwake":false,"volume":0.5})");
}

// The message names the file and the value that refers to the clip; the object holding it is
// left out, as with any wrong value.
TEST_F(AudioTypesTest, AClipThatCannotBeReadIsReportedAtItsValue) {
  Write("sounds/broken.wav", "RIFF and nothing else");
  // A complete header with zero samples: the format can be read, but there is nothing to play.
  Write("sounds/empty.wav", Wav(22050, 0));
  for (const char* path : {"sounds/missing.wav", "sounds/broken.wav", "../outside.wav", "sounds/empty.wav"}) {
    LogCapture log;
    EXPECT_EQ(Build(R"("clip": ")" + std::string(path) + "\""), nullptr) << path;
    ASSERT_GE(log.Count(LogLevel::Error), 1) << path;
    const std::string& line = log.Lines().front().text;
    // rfind from position 0 tests for a prefix, so the reason after the path may differ between
    // the four cases.
    EXPECT_EQ(line.rfind("AudioPlayer.json: /components/0/clip: assets/", 0), 0u) << line;
  }
  std::string why;
  // Loaded directly, the clip gives the bare reason, without the place that the template loader
  // puts in front.
  EXPECT_FALSE(AudioClip().Load(root / "assets/sounds/empty.wav", why));
  EXPECT_EQ(why, "the file holds no sound");
}

}  // namespace
