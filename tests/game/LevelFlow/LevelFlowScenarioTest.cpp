// The real scene file on the real assets, played the way a player would: tap start, lose, tap
// restart, win, tap next, then start the game again from the same data folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>



#include "tests/support/ShippedAssets.h"
#include "LevelFlowFixture.h"
#include "Services/FileAnalyticsClient.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/data/Assets.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "tests/support/Json.h"
#include "tests/support/PrivateFolder.h"

namespace level_flow_test {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// Runs the game against a private data folder, with preferences and the analytics log both on
// disk, so a second StartGame finds what the first one stored.
class LevelFlowScenario : public LevelFlowFixture {
 protected:
  LevelFlowScenario() {
    Prefs::Open(data);
    Services::AnalyticsClient::Use(std::make_unique<Services::FileAnalyticsClient>(data / "analytics.jsonl"));
    testing_support::UseShippedAssets();
    engine::Screen::Set(540, 960);
  }
  // The scene is destroyed while the store is still open, because the level manager writes
  // LastLevelIndex on its way out. The folder, being a member, outlives this body.
  ~LevelFlowScenario() override {
    scene.reset();
    Prefs::Close();
    Prefs::Open({});
    engine::data::Assets::Clear();
  }

  // The old scene is destroyed before the new one is built, so its last writes are in the store
  // when the new level manager reads it. An error logged while loading or in the two frames after
  // it fails the test.
  void StartGame() {
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    engine::LogCapture log;
    ASSERT_TRUE(engine::data::LoadScene(*scene, "scene.json"));
    Frames(2);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  // A press and release on the middle of the widget, through the interface's own hit test.
  void Tap(const std::string& path) {
    // Each of the four corners adds a quarter of itself, which gives the centre: (0,0), (100,0),
    // (100,40) and (0,40) give (50,20). Press and release then each get a frame of their own.
    const auto corners = Get<engine::ui::UiRect>(path).ScreenCorners();
    engine::vec2 middle(0);
    for (const engine::vec2& corner : corners) middle += corner / 4.0f;
    engine::Input::BeginFrame();
    engine::Input::Press(middle);
    Frames(1);
    engine::Input::BeginFrame();
    engine::Input::Release(middle);
    Frames(1);
    engine::Input::BeginFrame();
  }
  std::string Title() { return Get<engine::ui::TextLabel>("Canvas/StartPanel/Safe/Title/Text").Text(); }
  // Joins the names of all children, so a level copy left behind would read "Level_01Level_02" and
  // fail the comparison.
  std::string BuiltLevel() {
    std::string names;
    for (engine::Transform* child : scene->Find("LevelManager")->GetTransform().Children()) names += child->GetGameObject().Name();
    return names;
  }
  int LivePriority(const std::string& camera) {
    return Get<engine::camera::VirtualCamera>("CameraSystem/" + camera).Priority();
  }
  // Reads the file afresh on each call and shortens a line to its status and level number, as in
  // "start 1".
  std::vector<std::string> Analytics() {
    std::vector<std::string> lines;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto event = testing_support::Json::Parse(line);
      lines.push_back(event.Text("/status") + " " + event.Text("/progression"));
    }
    return lines;
  }

  const testing_support::PrivateFolder dataFolder;

  // Refers into dataFolder, so it must stay declared after it: members are initialised in the
  // order of declaration.
  const std::filesystem::path& data = dataFolder.Path();
};

TEST_F(LevelFlowScenario, LoseRestartWinNextAndTheProgressSurvivesARestartOfTheGame) {
  StartGame();
  EXPECT_EQ(Title(), "LEVEL 1 ");
  EXPECT_EQ(BuiltLevel(), "Level_01");

  Tap("Canvas/StartPanel/StartButton");
  EXPECT_EQ(LivePriority("ProcessCamera"), 1);
  EXPECT_EQ(LivePriority("StartCamera"), 0);
  Seconds(0.5f);
  EXPECT_FALSE(scene->Find("Canvas/StartPanel")->ActiveSelf());

  LevelManager::Default()->LoseLevel();
  Seconds(0.5f);
  Tap("Canvas/FailPanel/Safe/RestartButton");
  // Long enough for the whole transition, which closes the view in half a second and opens it
  // again by one second.
  Seconds(1.2f);
  EXPECT_EQ(BuiltLevel(), "Level_01");
  EXPECT_TRUE(scene->Find("Canvas/StartPanel")->ActiveSelf());
  EXPECT_EQ(LivePriority("StartCamera"), 1);

  LevelManager::Default()->WinLevel();
  Seconds(0.5f);
  Tap("Canvas/WinPanel/Safe/NextButton");
  Seconds(1.2f);
  EXPECT_EQ(BuiltLevel(), "Level_02");
  EXPECT_EQ(Title(), "LEVEL 2 ");
  // Start was tapped only once, hence a single "start 1". The restart kept the counter, so the win
  // still completes level 1.
  EXPECT_EQ(Analytics(), (std::vector<std::string>{"start 1", "fail 1", "complete 1"}));

  StartGame();  // the old scene goes first and stores the last index
  EXPECT_EQ(Title(), "LEVEL 2 ");
  EXPECT_EQ(BuiltLevel(), "Level_02");
  scene.reset();
  Prefs::Close();
  Prefs::Open(data);  // what is on the disk
  // The counter is zero-based: 1 is stored while the title reads "LEVEL 2 ".
  EXPECT_EQ(Prefs::GetInt("CurrentLevelCount", -1), 1);
  EXPECT_EQ(Prefs::GetInt("LastLevelIndex", -1), 1);
}

}  // namespace
}  // namespace level_flow_test
