// --level-report on a copy of the game whose level list holds only its first two levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>


#include "tests/e2e/GameProcess.h"
#include "tests/support/Json.h"

namespace fs = std::filesystem;
using testing_support::Json;

namespace {

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LevelReport, TwoLevelsGiveTwoWellFormedLinesAndAPageWithEverySection) {
  std::string pattern = (fs::temp_directory_path() / "crowdslide-report-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer it is given and creates that folder, so the pattern
  // must be writable and holds the real name only after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern, assets = folder / "assets", page = folder / "report.html";
  // The scene file is rewritten below, so the test works on a copy and leaves the source assets as
  // they are.
  fs::copy(CROWDSLIDE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
  {
    Json scene = Json::Read(assets / "scene.json");
    for (size_t i = 0; i < scene.Size("/objects"); ++i)
      if (const std::string object = "/objects/" + std::to_string(i); scene.TextOr(object + "/name", "") == "LevelManager") {
        auto levels = scene.Items(object + "/components/0/Levels");
        // Needs a list of at least two levels, since begin() + 2 must not pass the end.
        levels.erase(levels.begin() + 2, levels.end());
        scene.Set(object + "/components/0/Levels", Json::Array(levels));
      }
    // The unnamed stream is closed at the end of this statement, so the whole file is on disk
    // before the game starts and reads it.
    std::ofstream(assets / "scene.json") << scene.Dump(2);
  }

  const GameRun run = RunGame("--assets " + assets.string() + " --level-report " + page.string() + " --seeds 2");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<Json> lines;
  std::istringstream output(run.output);
  for (std::string line; std::getline(output, line);) {
    // Progress text ends without a newline and can share an output line with a record, so the
    // record is taken from its opening brace and not from the start of the line.
    const auto from = line.find("{\"level\"");
    if (from != std::string::npos) lines.push_back(Json::ParseOrNull(line.substr(from)));
  }
  ASSERT_EQ(lines.size(), 2u) << run.output;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& l = lines[i];
    ASSERT_TRUE(l.IsObject()) << run.output;
    // Level numbers count from 1 and the lines come in list order, so the line at index 0 must be
    // level 1.
    EXPECT_EQ(l.IntOr("/level", 0), static_cast<int>(i) + 1);
    ASSERT_TRUE(l.IsNumber("/win_rate"));
    EXPECT_GE(l.Number("/win_rate"), 0);
    EXPECT_LE(l.Number("/win_rate"), 1);
    // With two seeds a median could fall halfway, as 3.5 between 3 and 4, but the report has to
    // give whole numbers.
    for (const char* key : {"median_final_humans", "median_multiplier", "median_reward"})
      EXPECT_TRUE(l.IsInteger(std::string("/") + key)) << key << " in " << l.Dump();
  }
  // One updating progress line: the lines are rewritten in place, never scrolled.
  EXPECT_NE(run.output.find("\rlevel 2 of 2, seed 2 of 2"), std::string::npos);

  std::ifstream in(page);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With position 0, rfind can match only at the very start, so this checks how the page begins.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<svg id=\"difficulty\""), std::string::npos);
  for (const char* section : {"<section id=\"level-1\">", "<section id=\"level-2\">"})
    EXPECT_EQ(Occurrences(html, section), 1u) << section;
  // Two levels should give exactly one of each of these parts per level.
  EXPECT_EQ(Occurrences(html, "class=\"thumb\""), 2u);
  EXPECT_EQ(Occurrences(html, "class=\"median\""), 2u);
  EXPECT_EQ(Occurrences(html, "class=\"band\""), 2u);
  EXPECT_EQ(Occurrences(html, "win rate <b>"), 2u);
  EXPECT_EQ(Occurrences(html, "median reward <b>"), 2u);
  EXPECT_EQ(Occurrences(html, "median multiplier <b>"), 2u);
  // The number of gates and hazards depends on the levels' content, so only a lower bound over the
  // whole page is checked.
  EXPECT_GE(Occurrences(html, "class=\"gate\""), 2u);
  EXPECT_GE(Occurrences(html, "class=\"hazard\""), 2u);
  // Nothing is loaded from elsewhere.
  for (const char* outside : {"src=", "href=", "@import", "url("}) EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  fs::remove_all(folder);
}

}  // namespace
