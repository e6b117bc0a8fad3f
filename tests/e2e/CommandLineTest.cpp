/*
 * Runs the game binary with various options and judges it from outside, by its exit code, its
 * printed output and the files it leaves. Runs that play frames write to a private data folder, so
 * they neither read nor change a player's data. The expected codes tell a bad option (2) from an
 * assets folder that cannot be found (1).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

TEST(CommandLine, HeadlessRunOfSixtyFramesExitsCleanly) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const GameRun run = RunGame("--headless --frames 60 --data-dir " + data.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Finding the log here shows that --data-dir was followed, not only accepted.
  EXPECT_TRUE(std::filesystem::exists(data / "log.txt"));
}

TEST(CommandLine, HelpListsTheOptionsAndBadOptionsExitWithTwo) {
  const GameRun help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--assets", "--export-schema", "--scene"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;

  struct Row {
    const char* args;
    const char* message;
  };
  // An unknown option, a missing value, a value that is not a number and a size without its second
  // part each have their own message.
  for (const Row& r : {Row{"--bogus", "unknown option --bogus"}, Row{"--frames", "--frames needs a value"},
                       Row{"--frames ten", "--frames expects a whole number"}, Row{"--size 12", "--size expects WxH"}}) {
    const GameRun run = RunGame(r.args);
    EXPECT_EQ(run.exitCode, 2) << r.args;
    EXPECT_NE(run.output.find(r.message), std::string::npos) << run.output;
    // Exactly one newline means the message stands alone, with no help text printed after it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

// --crowd grows the crowd once, when it starts running, and not before the tap that starts it.
TEST(CommandLine, TheCrowdOptionGrowsTheRunningCrowdOnce) {
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const auto tap = data / "tap.jsonl";
  // The tap lands in the middle of the 540 by 960 screen, down on frame 30 and up on frame 31,
  // which leaves the rest of the 90 frames to show the growth.
  std::ofstream(tap) << "{\"screen\":[540,960]}\n{\"frame\":30,\"pointer\":\"down\",\"x\":270,\"y\":480}\n"
                        "{\"frame\":31,\"pointer\":\"up\",\"x\":270,\"y\":480}\n";
  const GameRun run = RunGame("--headless --seed 1 --crowd 100 --frames 90 --trace-counts --replay " + tap.string() +
                              " --data-dir " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::pair<int, int>> counts;  // frame, count
  // Picks the count records out of the mixed output, each from its opening brace to the end of its
  // line. If the last line has no newline, the length comes out larger than what is left and
  // substr stops at the end of the text.
  for (size_t at = run.output.find("{\"frame\""); at != std::string::npos; at = run.output.find("{\"frame\"", at + 1)) {
    const auto line = testing_support::Json::Parse(run.output.substr(at, run.output.find('\n', at) - at));
    counts.emplace_back(line.Int("/frame"), line.Int("/count"));
  }
  ASSERT_FALSE(counts.empty()) << run.output;
  EXPECT_EQ(counts.back().second, 100) << run.output;
  const auto grown = std::find_if(counts.begin(), counts.end(), [](auto& c) { return c.second == 100; });
  // The first record with 100 must come after the frame on which the pointer goes down.
  EXPECT_GT(grown->first, 30) << "grown before the tap";
  // No count between 1 and 100 may appear, so the growth has to be a single jump: 1, 1, 100
  // passes, while 1, 40, 100 fails.
  EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](auto& c) { return c.second > 1 && c.second < 100; }), 0)
      << run.output;
  // Zero is a whole number but still refused, with the same exit code as other bad options.
  const GameRun bad = RunGame("--crowd 0");
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
}

TEST(CommandLine, AMissingAssetsFolderIsAClearError) {
  // The temporary folder object lives until the end of this full statement, so it outlasts the run
  // that uses its path.
  const GameRun run = RunGame("--headless --frames 1 --assets /nonexistent/assets --data-dir " +
                              PrivateFolder().Path().string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("assets folder not found"), std::string::npos) << run.output;
}

TEST(CommandLine, ExportedSchemasExplainTheTuningData) {
  const PrivateFolder dirFolder;
  const std::filesystem::path& dir = dirFolder.Path();
  const GameRun run = RunGame("--export-schema " + dir.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream file(dir / "GameData.schema.json");
  ASSERT_TRUE(file) << run.output;
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Размеры челиков в зависимости от текущего количества"), std::string::npos);
  EXPECT_NE(text.find("\"Player humans circle\""), std::string::npos);
}

// The game's information lines are kept in log.txt word for word; the terminal gets them only with
// --verbose, and warnings and errors always.
TEST(CommandLine, InformationLinesReachTheTerminalOnlyWhenVerbose) {
  const std::string activated = "[info] Social SDK: app activated";
  // The two runs differ only in --verbose: the terminal checks follow the flag, while the log
  // checks are the same for both.
  for (const bool verbose : {false, true}) {
    const PrivateFolder dataFolder;
    const std::filesystem::path& data = dataFolder.Path();
    const GameRun run = RunGame("--headless --frames 2 --data-dir " + data.string() + (verbose ? " --verbose" : ""));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Comparing the search result with the flag covers both directions: the line must be present
    // with --verbose and absent without it.
    EXPECT_EQ(run.output.find(activated) != std::string::npos, verbose) << run.output;
    EXPECT_EQ(run.output.find("Singleton.") != std::string::npos, verbose) << run.output;
    std::ifstream file(data / "log.txt");
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(activated), std::string::npos) << log;
    EXPECT_NE(log.find("Singleton.\n"), std::string::npos) << log;
  }
  // This run is not verbose, so finding the scene's name shows that an error reaches the terminal
  // without the option.
  const GameRun broken = RunGame("--headless --frames 1 --scene missing.json --data-dir " +
                                 PrivateFolder().Path().string());
  EXPECT_NE(broken.exitCode, 0);
  EXPECT_NE(broken.output.find("missing.json"), std::string::npos) << broken.output;
}
