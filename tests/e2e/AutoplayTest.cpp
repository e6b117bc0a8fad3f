#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/GameProcess.h"

namespace {

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<nlohmann::json> LevelLines(const std::string& text) {
  std::vector<nlohmann::json> levels;
  for (auto& line : JsonLines(text))
    if (line.contains("level")) levels.push_back(line);
  return levels;
}

size_t ShippedLevels() {
  std::ifstream in(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  for (const auto& object : scene["objects"])
    if (object.value("name", "") == "LevelManager") return object["components"][0]["Levels"].size();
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
      ASSERT_TRUE(line[key].is_number_integer()) << key << " in " << line.dump();
    ASSERT_TRUE(line["seconds"].is_number()) << line.dump();
    const std::string result = line["result"];
    ASSERT_TRUE(result == "win" || result == "lose") << line.dump();
    wins += result == "win";
    if (result == "win") {
      EXPECT_GE(line["multiplier"].get<int>(), 1);
      EXPECT_EQ(line["reward"].get<int>(), line["final_humans"].get<int>() * line["multiplier"].get<int>());
    } else {
      EXPECT_EQ(line["reward"], 0);
    }
    EXPECT_GT(line["seconds"].get<double>(), 1.0);
  }
  EXPECT_EQ(levels[0]["level"], 1);
  EXPECT_EQ(levels[0]["index"], 0);

  const auto all = JsonLines(run.output);
  const nlohmann::json& summary = all.back();
  ASSERT_TRUE(summary.value("summary", false)) << run.output;
  EXPECT_EQ(summary["levels"], 2);
  EXPECT_EQ(summary["wins"], wins);
  EXPECT_EQ(summary["losses"], 2 - wins);
  EXPECT_EQ(summary["errors"], 0) << run.output;
  EXPECT_TRUE(summary["rss_mb"].is_array());
  EXPECT_GE(summary["max_crowd"].get<int>(), levels[0]["final_humans"].get<int>());
  EXPECT_LE(summary["pool_humans"].get<int>(), summary["max_crowd"].get<int>());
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
    ASSERT_EQ(line["index"].get<int>(), static_cast<int>(won.size())) << run.output;
    if (line["result"] == "win") won.push_back(line["index"]);
  }
  EXPECT_EQ(won.size(), shipped) << run.output;
}
