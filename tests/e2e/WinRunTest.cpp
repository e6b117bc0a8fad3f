#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

namespace {

using testing_support::Json;
using testing_support::JsonLines;

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The bot plays the first level to the win and moves on: the reward reaches the wallet, the
// stored settings and the analytics file, and a second run of the game starts where it stopped.
TEST(WinRun, TheFirstLevelIsWonPaidStoredAndReported) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const GameRun run = RunGame("--headless --autoplay --levels 2 --seed 7 --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<Json> levels;
  for (auto& line : JsonLines(run.output))
    if (line.Has("/level")) levels.push_back(line);
  ASSERT_EQ(levels.size(), 2u) << run.output;

  const Json& first = levels[0];
  EXPECT_EQ(first.Number("/level"), 1);
  EXPECT_EQ(first.Number("/index"), 0);
  ASSERT_EQ(first.Text("/result"), "win") << run.output;
  EXPECT_GT(first.Int("/final_humans"), 1);
  EXPECT_GE(first.Int("/multiplier"), 1);
  EXPECT_EQ(first.Int("/reward"), first.Int("/final_humans") * first.Int("/multiplier"));
  const Json defaults = Json::Parse(FileText(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json"));
  int defaultCoins = -1;
  for (const auto& object : defaults.Items("/objects"))
    if (object.TextOr("/name", "") == "Wallet") defaultCoins = object.Int("/components/0/defaultCoins");
  EXPECT_EQ(first.Int("/balance"), defaultCoins + first.Int("/reward"));
  EXPECT_EQ(levels[1].Number("/level"), 2);

  const Json stored = Json::Parse(FileText(data / "prefs.json"));
  EXPECT_EQ(stored.At("/CoinAmount"), levels[1].At("/balance"));
  EXPECT_EQ(stored.Number("/CurrentLevelCount"), 1);

  std::vector<std::string> events;
  for (auto& line : JsonLines(FileText(data / "analytics.jsonl")))
    events.push_back(line.Text("/status") + " " + line.Text("/progression"));
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "start 1");
  EXPECT_EQ(events[1], "complete 1");
  EXPECT_EQ(events[2], "start 2");

  // Started again, the game is on the second level with the coins kept.
  const GameRun again = RunGame("--headless --autoplay --levels 1 --seed 7 --data-dir " + data.string());
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const auto next = JsonLines(again.output);
  ASSERT_FALSE(next.empty()) << again.output;
  EXPECT_EQ(next[0].Number("/level"), 2);
  EXPECT_GE(next[0].Int("/balance"), stored.Int("/CoinAmount"));
}
