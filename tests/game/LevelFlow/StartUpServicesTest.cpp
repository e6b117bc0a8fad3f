/*
 * Checks what happens to the analytics client and the social SDK when a scene with their managers
 * is loaded, and what the file client writes. A fake SDK, installed before the managers load,
 * counts the calls it gets and hands its hide callback to the test. Calling that callback stops
 * and resumes game time through the time scale. The desktop SDK goes through the same path with
 * window events, and the file client is tested alone on a private folder.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>


#include "LevelFlowFixture.h"
#include "Services/DesktopSocialSdk.h"
#include "Services/FileAnalyticsClient.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/Json.h"
#include "tests/support/PrivateFolder.h"

namespace level_flow_test {
namespace {

using engine::Time;

// An SDK that is ready from the start, or whose initialisation succeeds or fails; it keeps the
// hide callback so the test can play the SDK covering the game.
class FakeSdk final : public Services::SocialSdk {
 public:
  // Fails still calls the completion callback, but never reports itself as initialised.
  enum class Mode { AlreadyUp, Succeeds, Fails };
  // Kept outside the SDK because the SDK is handed over to SocialSdk::Use; the test reads the
  // counts and calls onHide through its own copy.
  struct Record {
    int inits = 0, activations = 0;
    HideCallback onHide;
  };
  FakeSdk(Mode mode, Record& record) : _mode(mode), _record(record) {}
  // The completion callback has no argument, so this answer is the only way to tell success from
  // failure.
  bool IsInitialized() const override { return _mode == Mode::AlreadyUp || (_mode == Mode::Succeeds && _done); }
  void Init(InitCallback onInitComplete, HideCallback onHide) override {
    ++_record.inits;
    _record.onHide = std::move(onHide);
    // Set before the callback runs, because the listener may ask IsInitialized from inside it.
    _done = true;
    onInitComplete();
  }
  void ActivateApp() override { ++_record.activations; }

 private:
  Mode _mode;
  Record& _record;
  bool _done = false;
};

class StartUp : public LevelFlowFixture {
 protected:
  void LoadManagers() { Load({R"({"name": "Services", "components": [{"type": "GAManager"}, {"type": "FBManager"}]})"}); }
};

TEST_F(StartUp, TheAnalyticsClientIsInitialisedOnceWhenTheSceneIsCreated) {
  LoadManagers();
  Frames(3);
  // Three frames are run to show that the initialisation is not repeated per frame.
  EXPECT_EQ(analyticsInitializations, 1);
}

TEST_F(StartUp, TheSocialSdkIsInitialisedOnlyWhenNeededAndActivatedOnlyWhenReady) {
  struct Case {
    FakeSdk::Mode mode;
    // An SDK already up is only activated. One that succeeds is initialised and then activated,
    // and one that fails leaves an error line and no activation.
    int inits, activations, failureLines;
  } cases[] = {{FakeSdk::Mode::AlreadyUp, 0, 1, 0}, {FakeSdk::Mode::Succeeds, 1, 1, 0}, {FakeSdk::Mode::Fails, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    FakeSdk::Record record;
    // The SDK must be in place before LoadManagers, since the managers use it while loading; the
    // counts are checked without running a frame.
    Services::SocialSdk::Use(std::make_unique<FakeSdk>(c.mode, record));
    engine::LogCapture log;
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    LoadManagers();
    EXPECT_EQ(record.inits, c.inits);
    EXPECT_EQ(record.activations, c.activations);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to Initialize the Social SDK"), c.failureLines);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  }
}

TEST_F(StartUp, GameTimeStandsStillWhileTheSdkCoversTheGame) {
  FakeSdk::Record record;
  Services::SocialSdk::Use(std::make_unique<FakeSdk>(FakeSdk::Mode::Succeeds, record));
  LoadManagers();
  record.onHide(true);  // shown without a hide first
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  // The argument tells whether the game is shown: false stops time and true sets it going again.
  record.onHide(false);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  const float before = Time::GameTime();
  // Frames still run while covered, but with a time scale of 0 they add nothing to game time.
  Frames(10);
  EXPECT_FLOAT_EQ(Time::GameTime(), before);
  record.onHide(true);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(StartUp, TheDesktopSdkIsReadyAtOnceAndTreatsAHiddenWindowAsCovered) {
  Services::DesktopSocialSdk::WindowShown(false);  // before initialisation nobody listens
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  LoadManagers();
  // The cast to a reference throws if another SDK is current, so the test fails here instead of
  // going on with the wrong one.
  auto& sdk = dynamic_cast<Services::DesktopSocialSdk&>(Services::SocialSdk::Current());
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(sdk.Activations(), 1);
  Services::DesktopSocialSdk::WindowShown(false);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  Services::DesktopSocialSdk::WindowShown(true);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  // A second scene finds it initialised: activation only.
  scene.reset();
  scene = std::make_unique<engine::Scene>();
  LoadManagers();
  // The count goes from 1 to 2 on the same SDK object, which outlives the scene.
  EXPECT_EQ(sdk.Activations(), 2);
}

TEST(FileAnalyticsClient, AppendsOneJsonLinePerEventAndNeverThroughALink) {
  const testing_support::PrivateFolder scratch;
  const std::filesystem::path& folder = scratch.Path();
  const auto file = folder / "analytics.jsonl";
  Services::FileAnalyticsClient client(file);
  client.Initialize();
  client.AddProgressionEvent(Services::ProgressionStatus::Start, "1");
  client.AddProgressionEvent(Services::ProgressionStatus::Complete, "1");
  client.AddProgressionEvent(Services::ProgressionStatus::Fail, "12");
  std::ifstream in(file);
  std::vector<testing_support::Json> lines;
  // Each line is parsed on its own, so an event spread over several lines, or two on one line,
  // would not pass.
  for (std::string line; std::getline(in, line);) lines.push_back(testing_support::Json::Parse(line));
  ASSERT_EQ(lines.size(), 3u);
  const char* expected[][2] = {{"start", "1"}, {"complete", "1"}, {"fail", "12"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].Text("/status"), expected[i][0]);
    EXPECT_EQ(lines[i].Text("/progression"), expected[i][1]);
    EXPECT_EQ(lines[i].Text("/time").size(), 20u);  // 2026-12-23T10:00:00Z
    // Exactly the three fields checked above, so an added field shows up here.
    EXPECT_EQ(lines[i].Size(), 3u);
  }

  // A link planted where the file goes is not followed: the file it points to stays as it was.
  const auto victim = folder / "victim.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // link is made and the client runs.
  std::ofstream(victim) << "untouched";
  std::filesystem::create_symlink(victim, folder / "planted.jsonl");
  engine::LogCapture log;
  Services::FileAnalyticsClient planted(folder / "planted.jsonl");
  planted.AddProgressionEvent(Services::ProgressionStatus::Start, "1");
  std::ifstream victimIn(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victimIn), {}), "untouched");
  // The refused append leaves one log line, which names the link and not the file behind it, and
  // it does not throw.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "analytics: cannot append to " + (folder / "planted.jsonl").string());
}

}  // namespace
}  // namespace level_flow_test
