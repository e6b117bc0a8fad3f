#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = FileText(file);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::trunc) << text;
}

// The change lines of a run; the copy has no generated sounds, so the scene's load complains
// about them, which is not the authoring's business.
std::vector<std::string> Changes(const std::string& output) {
  std::vector<std::string> changes;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("assets/", 0) == 0) changes.push_back(line);
  return changes;
}

class Authoring : public ::testing::Test {
 protected:
  // A folder of its own per test: CTest runs them side by side.
  Authoring() : assets(data / "assets") {
    fs::copy(CROWDSLIDE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
  }
  GameRun Refresh() const {
    return RunGame("--author refresh --assets " + assets.string() + " --data-dir " + (data / "d").string());
  }
  const PrivateFolder dataFolder;
  const std::filesystem::path& data = dataFolder.Path();
  const fs::path assets;
};

}  // namespace

// A wrong label and a step moved by hand come back as the label refresh and the stair layout
// write them, byte for byte as before, and a second refresh finds nothing to change.
TEST_F(Authoring, RefreshMendsAWrongLabelAndAMovedStepInPlace) {
  const fs::path level = assets / "levels/Level_02.json";
  const fs::path finish = assets / "parts/Finish.json";
  const std::string levelText = FileText(level), finishText = FileText(finish);
  Replace(level, R"("text": "+5", "color": [0, 1, 0, 1])", R"("text": "+4", "color": [0, 1, 0, 1])");
  Replace(finish, R"("position": [0, 1.5, 3.6])", R"("position": [0, 1.25, 3.6])");

  const GameRun first = Refresh();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(Changes(first.output),
            (std::vector<std::string>{R"(assets/parts/Finish.json: Pool/Stair/Step4: position [0, 1.25, 3.6] -> [0, 1.5, 3.6])",
                                      R"(assets/levels/Level_02.json: Gates1/Left/Label: text "+4" -> "+5")"}))
      << first.output;
  EXPECT_EQ(FileText(level), levelText);
  EXPECT_EQ(FileText(finish), finishText);

  const GameRun second = Refresh();
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Changes(second.output).empty()) << second.output;
}

// A label the level file no longer overrides shows the template's "+10"; the refresh adds the
// override back inside the gate's overrides, and the file still loads as the refresh left it.
TEST_F(Authoring, RefreshAddsAMissingLabelOverride) {
  const fs::path level = assets / "levels/Level_02.json";
  Replace(level, R"(,
        "Left/Label": {
          "WorldTextLabel": {"text": "+5", "color": [0, 1, 0, 1]}
        })", "");
  const GameRun first = Refresh();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(Changes(first.output),
            (std::vector<std::string>{R"(assets/levels/Level_02.json: Gates1/Left/Label: text "+10" -> "+5")"}))
      << first.output;
  EXPECT_NE(FileText(level).find(R"("Left/Label": {"WorldTextLabel": {"text": "+5"}})"), std::string::npos);

  const GameRun second = Refresh();
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Changes(second.output).empty()) << second.output;
}

TEST_F(Authoring, ALevelThatDoesNotBuildIsLeftAloneAndFailsTheRun) {
  const fs::path level = assets / "levels/Level_03.json";
  Replace(level, R"("WorldTextLabel": {"text": )", R"("WorldTextLabel": {"txt": )");
  const std::string broken = FileText(level);
  const GameRun run = Refresh();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("assets/levels/Level_03.json has errors (see above); it is left as it is"), std::string::npos)
      << run.output;
  EXPECT_EQ(FileText(level), broken);
}

TEST(AuthoringCommand, AnUnknownCommandIsAUsageError) {
  const GameRun run = RunGame("--author tidy");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--author knows only \"refresh\", got \"tidy\""), std::string::npos) << run.output;
}
