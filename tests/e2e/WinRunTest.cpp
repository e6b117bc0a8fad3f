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
  std::vector<nlohmann::json> levels;
  for (auto& line : JsonLines(run.output))
    if (line.contains("level")) levels.push_back(line);
  ASSERT_EQ(levels.size(), 2u) << run.output;

  const nlohmann::json& first = levels[0];
  EXPECT_EQ(first["level"], 1);
  EXPECT_EQ(first["index"], 0);
  ASSERT_EQ(first["result"], "win") << run.output;
  EXPECT_GT(first["final_humans"].get<int>(), 1);
  EXPECT_GE(first["multiplier"].get<int>(), 1);
  EXPECT_EQ(first["reward"].get<int>(), first["final_humans"].get<int>() * first["multiplier"].get<int>());
  const nlohmann::json defaults = nlohmann::json::parse(FileText(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json"));
  int defaultCoins = -1;
  for (const auto& object : defaults["objects"])
    if (object.value("name", "") == "Wallet") defaultCoins = object["components"][0]["defaultCoins"];
  EXPECT_EQ(first["balance"].get<int>(), defaultCoins + first["reward"].get<int>());
  EXPECT_EQ(levels[1]["level"], 2);

  const nlohmann::json stored = nlohmann::json::parse(FileText(data / "prefs.json"));
  EXPECT_EQ(stored["CoinAmount"], levels[1]["balance"]);
  EXPECT_EQ(stored["CurrentLevelCount"], 1);

  std::vector<std::string> events;
  for (auto& line : JsonLines(FileText(data / "analytics.jsonl")))
    events.push_back(line["status"].get<std::string>() + " " + line["progression"].get<std::string>());
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "start 1");
  EXPECT_EQ(events[1], "complete 1");
  EXPECT_EQ(events[2], "start 2");

  // Started again, the game is on the second level with the coins kept.
  const GameRun again = RunGame("--headless --autoplay --levels 1 --seed 7 --data-dir " + data.string());
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const auto next = JsonLines(again.output);
  ASSERT_FALSE(next.empty()) << again.output;
  EXPECT_EQ(next[0]["level"], 2);
  EXPECT_GE(next[0]["balance"].get<int>(), stored["CoinAmount"].get<int>());
}
