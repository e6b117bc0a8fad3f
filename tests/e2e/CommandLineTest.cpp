#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/e2e/GameProcess.h"

TEST(CommandLine, HeadlessRunOfSixtyFramesExitsCleanly) {
  const auto data = FreshDataFolder("headless60");
  const GameRun run = RunGame("--headless --frames 60 --data-dir " + data.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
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
  for (const Row& r : {Row{"--bogus", "unknown option --bogus"}, Row{"--frames", "--frames needs a value"},
                       Row{"--frames ten", "--frames expects a whole number"}, Row{"--size 12", "--size expects WxH"}}) {
    const GameRun run = RunGame(r.args);
    EXPECT_EQ(run.exitCode, 2) << r.args;
    EXPECT_NE(run.output.find(r.message), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

TEST(CommandLine, AMissingAssetsFolderIsAClearError) {
  const GameRun run = RunGame("--headless --frames 1 --assets /nonexistent/assets --data-dir " +
                              FreshDataFolder("noassets").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("assets folder not found"), std::string::npos) << run.output;
}

TEST(CommandLine, ExportedSchemasExplainTheTuningData) {
  const auto dir = FreshDataFolder("schemas");
  const GameRun run = RunGame("--export-schema " + dir.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream file(dir / "GameData.schema.json");
  ASSERT_TRUE(file) << run.output;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Размеры челиков в зависимости от текущего количества"), std::string::npos);
  EXPECT_NE(text.find("\"Player humans circle\""), std::string::npos);
}

// The game's information lines are kept in log.txt word for word; the terminal gets them only with
// --verbose, and warnings and errors always.
TEST(CommandLine, InformationLinesReachTheTerminalOnlyWhenVerbose) {
  const std::string activated = "[info] Social SDK: app activated";
  for (const bool verbose : {false, true}) {
    const auto data = FreshDataFolder(verbose ? "log-verbose" : "log-quiet");
    const GameRun run = RunGame("--headless --frames 2 --data-dir " + data.string() + (verbose ? " --verbose" : ""));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(activated) != std::string::npos, verbose) << run.output;
    EXPECT_EQ(run.output.find("Singleton.") != std::string::npos, verbose) << run.output;
    std::ifstream file(data / "log.txt");
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(activated), std::string::npos) << log;
    EXPECT_NE(log.find("Singleton.\n"), std::string::npos) << log;
  }
  const GameRun broken = RunGame("--headless --frames 1 --scene missing.json --data-dir " +
                                 FreshDataFolder("log-error").string());
  EXPECT_NE(broken.exitCode, 0);
  EXPECT_NE(broken.output.find("missing.json"), std::string::npos) << broken.output;
}
