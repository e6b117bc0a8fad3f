#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

namespace {

using testing_support::Json;
using testing_support::JsonLines;

std::vector<Json> LevelLines(const std::string& text) {
  std::vector<Json> levels;
  for (auto& line : JsonLines(text))
    if (line.Has("/level")) levels.push_back(line);
  return levels;
}

size_t ShippedLevels() {
  const Json scene = Json::Read(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json");
  for (const auto& object : scene.Items("/objects"))
    if (object.TextOr("/name", "") == "LevelManager") return object.Size("/components/0/Levels");
  return 0;
}

}  // namespace

// Every level line carries the fields level designers read, with a reward that follows from the
// crowd and the multiplier; the run ends with one summary line that adds them up.
TEST(Autoplay, TwoLevelsGiveTwoWellFormedLinesAndASummary) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const GameRun run = RunGame("--headless --autoplay --levels 2 --seed 3 --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto levels = LevelLines(run.output);
  ASSERT_EQ(levels.size(), 2u) << run.output;
  int wins = 0;
  for (const auto& line : levels) {
    for (const char* key : {"level", "index", "final_humans", "multiplier", "reward", "balance"})
      ASSERT_TRUE(line.IsInteger(std::string("/") + key)) << key << " in " << line.Dump();
    ASSERT_TRUE(line.IsNumber("/seconds")) << line.Dump();
    const std::string result = line.Text("/result");
    ASSERT_TRUE(result == "win" || result == "lose") << line.Dump();
    wins += result == "win";
    if (result == "win") {
      EXPECT_GE(line.Int("/multiplier"), 1);
      EXPECT_EQ(line.Int("/reward"), line.Int("/final_humans") * line.Int("/multiplier"));
    } else {
      EXPECT_EQ(line.Number("/reward"), 0);
    }
    EXPECT_GT(line.Number("/seconds"), 1.0);
  }
  EXPECT_EQ(levels[0].Number("/level"), 1);
  EXPECT_EQ(levels[0].Number("/index"), 0);

  const auto all = JsonLines(run.output);
  const Json& summary = all.back();
  ASSERT_TRUE(summary.FlagOr("/summary", false)) << run.output;
  EXPECT_EQ(summary.Number("/levels"), 2);
  EXPECT_EQ(summary.Number("/wins"), wins);
  EXPECT_EQ(summary.Number("/losses"), 2 - wins);
  EXPECT_EQ(summary.Number("/errors"), 0) << run.output;
  EXPECT_TRUE(summary.IsArray("/rss_mb"));
  EXPECT_GE(summary.Int("/max_crowd"), levels[0].Int("/final_humans"));
  EXPECT_LE(summary.Int("/pool_humans"), summary.Int("/max_crowd"));
}

// The level designers' check: every level of the shipped list, in list order, ends in a win; a
// lost attempt is played again and only the win moves the check on. It plays in a folder of its
// own that it removes, and never makes the player's data folder.
TEST(Autoplay, CheckLevelsWinsEveryShippedLevelInOrder) {
  const size_t shipped = ShippedLevels();
  ASSERT_GE(shipped, 12u);
  const PrivateFolder folder;
  const std::filesystem::path temp = folder.Path() / "tmp", home = folder.Path() / "home";
  std::filesystem::create_directories(temp);
  std::filesystem::create_directories(home);
  const GameRun run = RunGame("--check-levels", "TMPDIR=" + temp.string() + " HOME=" + home.string() +
                                                    " XDG_DATA_HOME=" + (home / "data").string());
  EXPECT_TRUE(std::filesystem::is_empty(temp));
  EXPECT_TRUE(std::filesystem::is_empty(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<int> won;
  for (const auto& line : LevelLines(run.output)) {
    ASSERT_EQ(line.Int("/index"), static_cast<int>(won.size())) << run.output;
    if (line.Text("/result") == "win") won.push_back(line.Int("/index"));
  }
  EXPECT_EQ(won.size(), shipped) << run.output;
}
