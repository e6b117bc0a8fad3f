/*
 * Builds a one-part level around a shipped template and checks that the part works there: the
 * moving obstacles load without warnings and visibly move, and the trigger hides its scenery.
 * BuildWith splices the template's name into the level's JSON, and the tests then reach the built
 * objects through InLevel.
 */
#include <string>

#include "tests/support/ShippedAssets.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

using engine::vec3;

// The moving obstacles and the hide trigger as the levels use them: placed halfway along a
// straight track by a positioner the level adds.
class PartTemplatesTest : public FinishScene {
 protected:
  PartTemplatesTest() { testing_support::UseShippedAssets(); }
  ~PartTemplatesTest() override {
    // This body runs before the base destructor, so the scene has to be dropped here to be gone
    // before the assets are cleared.
    scene.reset();
    engine::data::Assets::Clear();
  }
  void BuildWith(const std::string& part) {
    Build(R"({"name": "Level_0", "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]}],
              "children": [{"template": "parts/)" + part + R"(.json", "name": "Part",
                            "components": [{"type": "TrackPositioner", "position": 0.5}]}]})");
  }
};

TEST_F(PartTemplatesTest, EachMovingObstacleLoadsCleanlyAndMovesItsPart) {
  const struct {
    const char* part;
    const char* moved;
  } parts[] = {{"Barrel", "Part/Roller"}, {"SlidingBlock", "Part/Block"}, {"Rotator", "Part/Pivot"},
               {"SpinningBar", "Part/Pivot"}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.part);
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    engine::LogCapture log;
    BuildWith(p.part);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    // Halfway along a track 100 long is z = 50.
    EXPECT_LT(glm::distance(InLevel("Part").GetTransform().Position(), vec3(0, 0, 50)), 1e-3f);
    const engine::Transform& moved = InLevel(p.moved).GetTransform();
    const vec3 position = moved.LocalPosition();
    const engine::quat rotation = moved.LocalRotation();
    Seconds(1.3f);
    // Either change will do, since some parts slide and others turn: more than 0.3 units, or more
    // than 0.3 radians, about 17 degrees.
    EXPECT_TRUE(glm::distance(moved.LocalPosition(), position) > 0.3f ||
                glm::angle(glm::inverse(rotation) * moved.LocalRotation()) > 0.3f);
  }
}

TEST_F(PartTemplatesTest, TheHideTriggerClearsItsSceneryOnceTheFirstHumanPasses) {
  BuildWith("HideTrigger");
  EXPECT_TRUE(InLevel("Part/Scenery").ActiveSelf());
  MoveInto(AddHuman("First"), {0, 0.3f, 50});
  // The template's delay and fade together have to fit into this second.
  Seconds(1);
  EXPECT_FALSE(InLevel("Part/Scenery").ActiveSelf());
}

}  // namespace
}  // namespace finish_test
