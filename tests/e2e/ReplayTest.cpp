#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>


#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

namespace {

using testing_support::Json;

// A drag recorded from the autoplay bot on a fresh start with seed 2: it taps the start button and
// steers the crowd through the first level's gates to the finish without touching an obstacle.
const std::string Drag =
    (std::filesystem::path(CROWDSLIDE_SOURCE_ASSETS).parent_path() / "tests/e2e/data/Level_01_drag.jsonl").string();
constexpr int DragFrames = 1800;  // the recording's 1755 frames and the start of the win screen

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json AssetJson(const std::string& file) { return Json::Parse(FileText(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/" + file)); }

// The counts the crowd goes through when it takes these gates of the level file in turn, after
// its leader alone.
std::vector<int> CountsThrough(const Json& level, const std::vector<std::pair<std::string, std::string>>& gates) {
  std::vector<int> counts{1};
  for (const auto& [name, side] : gates) {
    std::optional<Json> portal;
    for (const Json& child : level.Items("/children"))
      if (child.TextOr("/name", "") == name) portal = child.At("/overrides/" + side + "/CountModifierPortal");
    if (!portal) ADD_FAILURE() << "no gate " << name << " in the level";
    if (!portal) return counts;
    const std::string op = portal->Text("/OperationType");
    const int value = portal->Int("/Value");
    const int n = counts.back();
    counts.push_back(op == "Add" ? n + value : op == "Remove" ? n - value : op == "Multiply" ? n * value : n / value);
  }
  return counts;
}

}  // namespace

// Replayed headless, the drag takes the gates it took when it was recorded and wins the level;
// replayed twice it repeats to the frame, and recorded while replayed it gives back its own file.
TEST(Replay, ARecordedDragThroughTheFirstLevelTakesItsGatesAndRepeatsExactly) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const PrivateFolder againFolder;
  const std::filesystem::path& again = againFolder.Path();
  const std::string args = "--headless --seed 2 --trace-counts --frames " + std::to_string(DragFrames) + " --replay " + Drag;
  const GameRun run = RunGame(args + " --record " + (data / "drag.jsonl").string() + " --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const GameRun repeated = RunGame(args + " --data-dir " + again.string());
  ASSERT_EQ(repeated.exitCode, 0) << repeated.output;

  std::vector<int> counts;
  std::string trace, repeatedTrace;
  for (auto [output, lines] : {std::pair{&run.output, &trace}, std::pair{&repeated.output, &repeatedTrace}}) {
    std::istringstream in(*output);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("{\"frame\"", 0) == 0) *lines += line + "\n";
  }
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (const int count = Json::Parse(line).Int("/count"); count > 0) counts.push_back(count);
  EXPECT_EQ(counts, CountsThrough(AssetJson("levels/Level_01.json"),
                                  {{"Gates1", "Left"}, {"Gate2", "."}, {"Gates3", "Left"}, {"Gates4", "Left"}}))
      << trace;
  EXPECT_EQ(repeatedTrace, trace);
  EXPECT_EQ(FileText(data / "drag.jsonl"), FileText(Drag));

  // The win paid the final crowd times a multiplier of the stair into the stored balance.
  int defaultCoins = -1;
  const Json scene = AssetJson("scene.json");
  for (const auto& object : scene.Items("/objects"))
    if (object.TextOr("/name", "") == "Wallet") defaultCoins = object.Int("/components/0/defaultCoins");
  const int reward = Json::Parse(FileText(data / "prefs.json")).Int("/CoinAmount") - defaultCoins;
  ASSERT_FALSE(counts.empty());
  EXPECT_GT(reward, 0);
  EXPECT_EQ(reward % counts.back(), 0) << reward;
  EXPECT_EQ(FileText(again / "prefs.json"), FileText(data / "prefs.json"));
}

TEST(Replay, ABrokenFileIsOneLineNamingItsLine) {
  const PrivateFolder dirFolder;
  const std::filesystem::path& dir = dirFolder.Path();
  const std::string screen = "{\"screen\":[540,960]}\n";
  const std::string down = "{\"frame\":3,\"pointer\":\"down\",\"x\":10,\"y\":20}\n";
  struct Row {
    std::string text;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"", ":1: the file is empty"},
      {"{\"frame\":0,\"pointer\":\"down\",\"x\":1,\"y\":1}\n", ":1: the first line must give the screen size"},
      {screen + "{\"frame\":3,\n", ":2: expected one JSON object"},
      {screen + down + "{\"frame\":2,\"pointer\":\"up\",\"x\":10,\"y\":20}\n", ":3: frame 2 comes after frame 3"},
      {screen + "{\"frame\":1,\"pointer\":\"held\",\"x\":1,\"y\":1}\n", ":2: the pointer is held without going down"},
      {screen + down + down, ":3: the pointer goes down while it is already down"},
      {screen + "{\"frame\":1,\"pointer\":\"tap\",\"x\":1,\"y\":1}\n", ":2: \"pointer\" must be"},
      {screen + "{\"frame\":1,\"pointer\":\"down\",\"x\":\"left\",\"y\":1}\n", ":2: \"x\" must be a number"},
      {screen + "{\"frame\":-4,\"pointer\":\"down\",\"x\":1,\"y\":1}\n", ":2: \"frame\" must be a whole number"},
      {screen + std::string(5000, ' ') + "{}\n", ":2: the line is longer than 4096 bytes"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto file = dir / ("broken" + std::to_string(i) + ".jsonl");
    std::ofstream(file) << rows[i].text;
    const GameRun run = RunGame("--headless --frames 5 --replay " + file.string() + " --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 1) << rows[i].text;
    EXPECT_NE(run.output.find(file.string() + rows[i].message), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
  const GameRun missing = RunGame("--headless --frames 5 --replay " + (dir / "none.jsonl").string() +
                                  " --data-dir " + dir.string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("cannot read the replay " + (dir / "none.jsonl").string()), std::string::npos);
  const GameRun mixed = RunGame("--headless --autoplay --replay " + Drag);
  EXPECT_EQ(mixed.exitCode, 2);
  EXPECT_NE(mixed.output.find("--replay cannot be combined with --autoplay"), std::string::npos) << mixed.output;
}
