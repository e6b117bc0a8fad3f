/*
 * Checks how the level manager picks, builds, replaces and reports levels. The stored
 * CurrentLevelCount drives the choice: inside the list it is the index itself, past the end the
 * pick is random. A change of level adds the new copy at once and drops the old one when the frame
 * ends, which is why tests run a frame before they look at what is left. Progression events land
 * in the fixture's events list, and a probe component on the level copies counts the selections.
 */
#include <climits>
#include <set>
#include <string>

#include "LevelFlowFixture.h"
#include "LevelManager.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/visual/Sky.h"
#include "engine/visual/SkyMaterial.h"

namespace level_flow_test {
namespace {

using engine::Prefs;
using Services::ProgressionStatus;

// Counts the selections it hears; it subscribes when created, as the finish of a level does.
class SelectionProbe : public engine::Component {
 public:
  // Subscribing in Awake is early enough to hear the selection that created this very copy,
  // because the manager raises it after building the level.
  void Awake() override { LevelManager::Default()->OnLevelSelected.Add(this, &SelectionProbe::Heard); }
  void Heard() { ++heard; }
  int heard = 0;
};

class LevelManagerTest : public LevelFlowFixture {
 protected:
  // The component has to be registered before a test asks for a manager, since the levels name it
  // by this string.
  LevelManagerTest() { engine::data::Registry::Global().Component<SelectionProbe>("SelectionProbe"); }

  // A counter of -1 leaves the store as it is, so a test can also write CurrentLevelCount itself
  // beforehand.
  LevelManager& Manager(int count, int counter = -1) { return AddLevelManager(count, counter, "SelectionProbe"); }
  // The level copies under the manager that are not on their way out.
  std::vector<std::string> LiveLevels(const LevelManager& manager) const {
    std::vector<std::string> names;
    for (engine::Transform* child : manager.GetTransform().Children())
      if (!child->GetGameObject().IsPendingDestroy()) names.push_back(child->GetGameObject().Name());
    return names;
  }
  // Gives the name only when exactly one level is live. Otherwise the text tells how many there
  // were, for example "(2 levels)", which makes a failed comparison readable.
  std::string Built(const LevelManager& manager) const {
    auto live = LiveLevels(manager);
    return live.size() == 1 ? live.front() : "(" + std::to_string(live.size()) + " levels)";
  }
};

TEST_F(LevelManagerTest, InsideTheListTheCounterChoosesTheLevelWhateverTheCurrentIndex) {
  struct Case {
    // With no stored counter the first level comes up and the second follows; a counter of 3 in
    // ten levels gives 3 and then 4. In the last case the counter is past a list of one, where the
    // only possible pick is 0 both times.
    int levels, counter, atStart, afterNext;
  } cases[] = {{10, -1, 0, 1}, {10, 3, 3, 4}, {3, 1, 1, 2}, {1, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("levels " + std::to_string(c.levels) + ", counter " + std::to_string(c.counter));
    // The old scene goes before the store is emptied, because a departing manager writes
    // LastLevelIndex and would otherwise leave it for the next case.
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    Prefs::DeleteAll();
    Prefs::SetInt("LastLevelIndex", 7);  // passed as the request, never steers the choice
    LevelManager& manager = Manager(c.levels, c.counter);
    EXPECT_EQ(Built(manager), "Level_" + std::to_string(c.atStart));
    EXPECT_EQ(manager.CurrentLevelIndex, c.atStart);
    // A misleading current index: if NextLevel counted on from it, the second case would build
    // level 7 instead of 4.
    manager.CurrentLevelIndex = 6;
    manager.NextLevel();
    Frames(1);
    EXPECT_EQ(Built(manager), "Level_" + std::to_string(c.afterNext));
    // A missing counter counts as 0 and becomes 1, while a stored 5 becomes 6 even though the list
    // has only one level.
    EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), std::max(c.counter, 0) + 1);
  }
}

// A negative stored counter would index before the list on every start; it is out of range:
// logged once, and the player starts from the first level.
TEST_F(LevelManagerTest, ANegativeStoredCounterIsLoggedOnceAndCountsAsZero) {
  // The two ends of the negative range. NextLevel stores 1 over the bad value, and the single
  // error line shows that the later reads do not complain again.
  for (const int stored : {-1, INT_MIN}) {
    SCOPED_TRACE(stored);
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    Prefs::DeleteAll();
    Prefs::SetInt("CurrentLevelCount", stored);
    engine::LogCapture log;
    LevelManager& manager = Manager(3);
    EXPECT_EQ(Built(manager), "Level_0");
    EXPECT_EQ(manager.CurrentLevelCount(), 1);
    manager.NextLevel();
    Frames(1);
    EXPECT_EQ(Built(manager), "Level_1");
    EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("stored \"CurrentLevelCount\" is " + std::to_string(stored) + ", below 0; counted as 0"));
  }
}

TEST_F(LevelManagerTest, OnceEveryLevelIsDoneTheyComeAtRandomNeverTheSameTwiceInARow) {
  // Counter 9 is the last one inside a list of ten, so the first level is still fixed and each
  // NextLevel below lands past the end.
  LevelManager& manager = Manager(10, 9);
  EXPECT_EQ(manager.CurrentLevelIndex, 9);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    const int before = manager.CurrentLevelIndex;
    manager.NextLevel();
    Frames(1);
    ASSERT_NE(manager.CurrentLevelIndex, before);
    ASSERT_GE(manager.CurrentLevelIndex, 0);
    ASSERT_LT(manager.CurrentLevelIndex, 10);
    ASSERT_EQ(Built(manager), "Level_" + std::to_string(manager.CurrentLevelIndex));
    seen.insert(manager.CurrentLevelIndex);
  }
  // The counter keeps growing past the list: 9 plus 60 steps is 69.
  EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), 69);
  // Sixty picks would normally reach all ten levels; asking for eight leaves room for chance.
  EXPECT_GE(seen.size(), 8u);
}

TEST_F(LevelManagerTest, RestartBuildsTheSameIndexWithoutCorrectionAndKeepsTheCounter) {
  LevelManager& manager = Manager(5, 7);
  manager.NextLevel();  // random from here on
  Frames(1);
  // The pick is random, so the index is remembered here instead of being written into the
  // expectations.
  const int index = manager.CurrentLevelIndex;
  engine::LogCapture log;
  manager.RestartLevel();
  Frames(1);
  EXPECT_EQ(manager.CurrentLevelIndex, index);
  EXPECT_EQ(Built(manager), "Level_" + std::to_string(index));
  EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), 8);
  // The counter went from 7 to 8 with NextLevel and the restart left it there. Events carry the
  // counter plus one, hence "9".
  EXPECT_EQ(events.back(), (Progression{ProgressionStatus::Fail, "9"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Send GA Event Fail 9"), 1);
}

TEST_F(LevelManagerTest, ProgressionEventsCarryTheNumberOfTheLevelBeingPlayed) {
  engine::LogCapture log;
  LevelManager& manager = Manager(3);
  EXPECT_EQ(manager.CurrentLevelCount(), 1);
  manager.StartLevel();
  manager.NextLevel();
  manager.StartLevel();
  manager.RestartLevel();
  // NextLevel reports the level being left, before the counter moves on, so Complete carries 1 and
  // the following Start carries 2. The restart reports a Fail and stays on 2.
  EXPECT_EQ(events, (std::vector<Progression>{{ProgressionStatus::Start, "1"},
                                              {ProgressionStatus::Complete, "1"},
                                              {ProgressionStatus::Start, "2"},
                                              {ProgressionStatus::Fail, "2"}}));
  for (const char* line : {"Send GA Event Start 1", "Send GA Event Complete 1", "Send GA Event Start 2",
                           "Send GA Event Fail 2"})
    EXPECT_EQ(log.Count(engine::LogLevel::Info, line), 1) << line;
  EXPECT_EQ(manager.CurrentLevelCount(), 2);
}

// In editorMode the index itself steps through the list. Next wraps from the last level, 2, to 0,
// while Prev at 0 stays there. The stored counter remains 2, yet NextLevel still reports a
// completion; PrevLevel reports nothing, which leaves two events at the end.
TEST_F(LevelManagerTest, AuthoringModeWalksTheListAndLeavesTheCounterAlone) {
  LevelManager& manager = Manager(3, 2);
  ASSERT_EQ(manager.CurrentLevelIndex, 2);
  manager.editorMode = true;
  manager.NextLevel();
  Frames(1);
  EXPECT_EQ(Built(manager), "Level_0");
  EXPECT_EQ(Prefs::GetInt("CurrentLevelCount"), 2);
  EXPECT_EQ(events, (std::vector<Progression>{{ProgressionStatus::Complete, "3"}}));
  manager.PrevLevel();
  Frames(1);
  EXPECT_EQ(Built(manager), "Level_0");
  manager.NextLevel();
  Frames(1);
  EXPECT_EQ(Built(manager), "Level_1");
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(LevelManagerTest, ALevelChangeRemovesEveryChildNamedLevelAtTheEndOfTheFrame) {
  // The name only has to contain "Level": OldLevelPiece goes together with Level_0, while Decor
  // stays. Until the frame ends the four children are Level_0, Decor, OldLevelPiece and Level_1.
  LevelManager& manager = Manager(2);
  scene->CreateObject("Decor", &manager.GetTransform());
  scene->CreateObject("OldLevelPiece", &manager.GetTransform());
  manager.NextLevel();
  // The old copy stays beside the new one until the frame ends.
  EXPECT_EQ(manager.GetTransform().ChildCount(), 4);
  Frames(1);
  EXPECT_EQ(LiveLevels(manager), (std::vector<std::string>{"Decor", "Level_1"}));
  EXPECT_EQ(manager.GetTransform().ChildCount(), 2);
}

TEST_F(LevelManagerTest, ANewLevelHearsTheSelectionThatBuiltIt) {
  LevelManager& manager = Manager(2);
  SelectionProbe& first = *manager.GetTransform().GetChild(0).GetGameObject().GetComponent<SelectionProbe>();
  EXPECT_EQ(first.heard, 1);
  manager.NextLevel();
  // No frame may run before these checks: the old copy still holds child 0, which puts the new one
  // at 1, and the reference to the first probe is valid only while that copy exists.
  SelectionProbe& second = *manager.GetTransform().GetChild(1).GetGameObject().GetComponent<SelectionProbe>();
  EXPECT_EQ(second.heard, 1);
  EXPECT_EQ(first.heard, 2);  // still there until the frame ends
}

TEST_F(LevelManagerTest, AnEntryWithoutSkyKeepsTheSkyOfTheLevelBefore) {
  const engine::visual::SkyMaterial dawn, dusk;
  LevelManager& manager = Manager(0);
  // The null entry needs the cast because a bare nullptr has another type than its neighbours, and
  // the element type of the list could not be deduced.
  for (const engine::visual::Material* sky : {&dawn, static_cast<const engine::visual::SkyMaterial*>(nullptr), &dusk})
    manager.Levels.push_back(Level{Template(R"({"name": "Level"})"), sky});
  std::vector<const engine::visual::Material*> skies;
  for (int i = 0; i < 3; ++i) {
    manager.SelectLevel(i, false);
    skies.push_back(scene->Service<engine::visual::Sky>().Current());
  }
  EXPECT_EQ(skies, (std::vector<const engine::visual::Material*>{&dawn, &dawn, &dusk}));
}

TEST_F(LevelManagerTest, AnEntryWithoutTemplateIsSkippedWithTheLogLine) {
  LevelManager& manager = Manager(3);
  // The slot stays in the list without its template, so NextLevel from 0 runs into it instead of
  // reaching level 2. Nothing is built, the index stays 0 and no selection is raised, so the probe
  // remains at 1 and its level stays alive.
  manager.ClearListAtIndex(1);
  SelectionProbe& probe = *manager.GetTransform().GetChild(0).GetGameObject().GetComponent<SelectionProbe>();
  engine::LogCapture log;
  manager.NextLevel();
  Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "<color=red>There is no prefab attached!</color>"), 1);
  EXPECT_EQ(manager.CurrentLevelIndex, 0);
  EXPECT_EQ(Built(manager), "Level_0");
  EXPECT_EQ(probe.heard, 1);
  // The list still has three slots, so 3 is the first index past the end. The refused calls leave
  // the current index alone.
  EXPECT_THROW(manager.ClearListAtIndex(3), engine::OutOfRangeError);
  EXPECT_THROW(manager.SelectLevel(-1, false), engine::OutOfRangeError);
  EXPECT_EQ(manager.CurrentLevelIndex, 0);
}

TEST_F(LevelManagerTest, AnEmptyListFailsTheFirstSelectionWithAnError) {
  // The capture starts before the manager is created, because the first selection happens during
  // creation.
  engine::LogCapture log;
  LevelManager& manager = Manager(0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(manager.GetTransform().ChildCount(), 0);
}

TEST_F(LevelManagerTest, TheLastBuiltIndexIsStoredWhenTheManagerGoes) {
  Manager(3, 2);
  // Quitting and destroying the scene each store the index. Deleting the key in between proves
  // that the second write happens on its own and is not a leftover of the first.
  scene->Quit();
  EXPECT_EQ(Prefs::GetInt("LastLevelIndex", -1), 2);
  Prefs::DeleteKey("LastLevelIndex");
  scene.reset();
  EXPECT_EQ(Prefs::GetInt("LastLevelIndex", -1), 2);
}

}  // namespace
}  // namespace level_flow_test
