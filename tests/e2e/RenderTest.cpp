// The real game drawn headless on Mesa's surfaceless EGL; skipped where that cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

namespace {

using testing_support::Json;

// Channels run from 0 to 1, so pixels of the picture and colours of the assets can be compared
// directly.
struct Rgb {
  float r, g, b;
};

// Four bytes for each pixel, row after row from the top, so a larger y lies lower in the picture.
struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  Rgb At(int x, int y) const {
    // In a picture 540 wide, x = 2 and y = 1 give (540 + 2) * 4 = 2168. Nothing checks the range:
    // callers keep x below width and y below height.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
  }
};

std::optional<Png> ReadPng(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds, which At relies on; `channels` receives the
  // file's own count and is not used.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  // The pixels are copied into the vector before the library's buffer is freed on the next line.
  Png png{w, h, std::vector<unsigned char>(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  stbi_image_free(pixels);
  return png;
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
Rgb ColourOf(const Json& j) {
  if (j.IsArray()) return {static_cast<float>(j.Number("/0")), static_cast<float>(j.Number("/1")), static_cast<float>(j.Number("/2"))};
  const std::string hex = j.Text();
  // Two hex digits from `at`: in "#FF8000" the positions 1, 3 and 5 give 1, 128 / 255 (about 0.5)
  // and 0. Alpha is ignored in either form.
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5)};
}

// The colours the first level's tube is authored in: its own colour, or its material's two.
std::vector<Rgb> TubeColours() {
  const std::filesystem::path assets = CROWDSLIDE_SOURCE_ASSETS;
  const auto level = Json::Read(assets / "levels" / "Level_01.json");
  // The first renderer with the tube's shape decides. Without one the result is empty, which the
  // test treats as a failure.
  for (const auto& c : level.Items("/components")) {
    if (c.TextOr("/type", "") != "MeshRenderer" || c.At("/mesh").TextOr("/shape", "") != "TrackTube") continue;
    // An absent "ownColor" counts as true, so a colour on the component then hides the material's.
    if (c.Has("/color") && c.FlagOr("/ownColor", true)) return {ColourOf(c.At("/color"))};
    const auto material = Json::Read(assets / c.Text("/material"));
    std::vector<Rgb> colours{ColourOf(material.At("/color"))};
    if (material.Has("/patternColor")) colours.push_back(ColourOf(material.At("/patternColor")));
    return colours;
  }
  return {};
}

// A pixel shows a colour when it is that colour under some light and a little sky.
bool Shows(Rgb pixel, Rgb colour) {
  const float cc = colour.r * colour.r + colour.g * colour.g + colour.b * colour.b;
  // k is the brightness that brings the colour closest to the pixel, held between 0.6 and 1.3. For
  // the colour (0.8, 0.4, 0.2) and the pixel (0.4, 0.2, 0.1) it is 0.5, raised to 0.6; the largest
  // difference is then 0.08, so the pixel counts. The lower bound on cc keeps black from dividing
  // by zero.
  const float k = std::clamp((pixel.r * colour.r + pixel.g * colour.g + pixel.b * colour.b) / std::max(cc, 1e-6f), 0.6f, 1.3f);
  return std::max({std::abs(pixel.r - k * colour.r), std::abs(pixel.g - k * colour.g), std::abs(pixel.b - k * colour.b)}) < 0.12f;
}

class RenderTest : public ::testing::Test {
 protected:
  // Runs the game headless for 30 frames with a screenshot; skips where nothing can be drawn.
  std::optional<Png> Shoot(const std::string& arguments, GameRun* out = nullptr) {
    const PrivateFolder dataFolder;
    const std::filesystem::path& data = dataFolder.Path();
    const auto shot = data / "shot.png";
    // The caller's arguments come last, so a test can give --frames a second time with its own
    // number.
    const GameRun run = RunGame("--headless --frames 30 --screenshot " + shot.string() + " --data-dir " +
                                data.string() + " " + arguments);
    // Copied before any return, so that a test that skips or fails can still print the output.
    if (out) *out = run;
    unavailable = run.output.find("cannot draw without a window") != std::string::npos;
    if (unavailable) return std::nullopt;
    // Not fatal, because the fatal form cannot be used in a function that returns a value.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto png = ReadPng(shot);
    EXPECT_TRUE(png.has_value()) << run.output;
    return png;
  }

  // Set by Shoot and read by the test right after it: skipping has to happen in the test body, and
  // an empty picture alone could also mean a failure.
  bool unavailable = false;  // no headless OpenGL ES here
};

TEST_F(RenderTest, TheFirstLevelIsNotOneFlatColourAndShowsTheTubeInTheLowerMiddle) {
  GameRun run;
  const auto png = Shoot("--print-stats", &run);
  if (unavailable) GTEST_SKIP() << run.output;
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 540);
  EXPECT_EQ(png->height, 960);

  std::set<int> colours;
  for (int y = 0; y < png->height; y += 4)
    for (int x = 0; x < png->width; x += 4) {
      const Rgb c = png->At(x, y);
      // Each channel is cut to 16 steps and takes one hex digit of the key, so slight noise adds
      // few colours. A flat picture would give a single key.
      colours.insert(int(c.r * 15) * 256 + int(c.g * 15) * 16 + int(c.b * 15));
    }
  EXPECT_GT(colours.size(), 20u);

  const auto tube = TubeColours();
  ASSERT_FALSE(tube.empty());
  int samples = 0, onTube = 0;
  // At 540 by 960 this covers y from 672 to 863 and x from 216 to 323, which makes 32 * 18 = 576
  // samples; more than 288 must show the tube.
  for (int y = png->height * 7 / 10; y < png->height * 9 / 10; y += 6)
    for (int x = png->width * 2 / 5; x < png->width * 3 / 5; x += 6) {
      ++samples;
      const Rgb c = png->At(x, y);
      onTube += std::any_of(tube.begin(), tube.end(), [&](Rgb t) { return Shows(c, t); }) ? 1 : 0;
    }
  EXPECT_GT(onTube * 2, samples) << onTube << " of " << samples << " samples show the tube";

  // --print-stats: one JSON line with the frames and the draw figures.
  const auto from = run.output.find("{\"frames\"");
  // Fatal, because substr would throw on a position that was not found.
  ASSERT_NE(from, std::string::npos) << run.output;
  const auto line = run.output.substr(from, run.output.find('\n', from) - from);
  const auto stats = Json::ParseOrNull(line);
  ASSERT_TRUE(stats.IsObject()) << run.output;
  EXPECT_EQ(stats.IntOr("/frames", 0), 30);
  EXPECT_GE(stats.IntOr("/maxDrawCalls", 0), 3);
  EXPECT_GE(stats.IntOr("/largestBatch", 0), 1);
}

TEST_F(RenderTest, TheRenderDemoShowsTheCrowdOnTheTube) {
  GameRun run;
  const auto png = Shoot("--scene demo/render.json --size 270x480", &run);
  if (unavailable) GTEST_SKIP() << run.output;
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 270);
  int crowd = 0;
  for (int y = png->height / 2; y < png->height; ++y)
    for (int x = 0; x < png->width; ++x) {
      const Rgb c = png->At(x, y);
      // Counts clearly blue pixels: blue has to exceed red by 0.35 and green by 0.2, so white and
      // grey drop out.
      crowd += c.b > c.r + 0.35f && c.b > c.g + 0.2f ? 1 : 0;
    }
  EXPECT_GT(crowd, 100);
}

// The bot ends the run when its level is over, long before the frames asked for: the picture is
// still written, of the last frame.
TEST_F(RenderTest, ARunThatEndsBeforeItsFramesStillWritesTheScreenshot) {
  GameRun run;
  const auto png = Shoot("--autoplay --frames 100000", &run);
  if (unavailable) GTEST_SKIP() << run.output;
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 540);
  EXPECT_NE(run.output.find("{\"level\":1,"), std::string::npos) << run.output;
}

TEST_F(RenderTest, AScreenshotThatCannotBeWrittenFails) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  // Runs the game directly, since Shoot expects an exit code of 0 and a readable picture.
  const GameRun run = RunGame("--headless --frames 2 --screenshot /nonexistent/dir/shot.png --data-dir " + data.string());
  if (run.output.find("cannot draw without a window") != std::string::npos) GTEST_SKIP() << run.output;
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot /nonexistent/dir/shot.png"), std::string::npos) << run.output;
}

}  // namespace
