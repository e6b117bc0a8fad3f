/*
 * Builds a level with forty spectators and checks the random cheer and colour that each of them
 * ends up with. The spectators' JSON and the list of their paths are put together in one loop, so
 * that the Fans component finds them all, and the results are then read back from the animators
 * and renderers.
 */
#include <algorithm>
#include <set>
#include <string>

#include "tests/support/ShippedAssets.h"
#include "Game/LevelFinish/Fans.h"
#include "engine/anim/Animator.h"
#include "engine/data/Assets.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

class FansTest : public FinishScene {
 protected:
  FansTest() { testing_support::UseShippedAssets(); }
  ~FansTest() override {
    // The base class would drop the scene only after this body, so it is reset here, before the
    // assets its objects were built from are cleared.
    scene.reset();
    engine::data::Assets::Clear();
  }
};

TEST_F(FansTest, EachSpectatorGetsACheerBetween0And2AndOneOfTheThreeColours) {
  constexpr int Count = 40;
  std::string fans, paths;
  for (int i = 0; i < Count; ++i) {
    const std::string name = "Fan" + std::to_string(i);
    fans += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "controller": "anim/Fan.json"}],
        "children": [{"name": "Figure", "components": [{"type": "MeshRenderer"}]}]})";
    paths += std::string(i ? "," : "") + "\"Fans/" + name + "\"";
  }
  Build(R"({"name": "Level_0", "children": [{"name": "Fans", "components": [{"type": "Fans", "_fans": [)" + paths +
        R"(]}], "children": [)" + fans + "]}]}");

  const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), yellow(1, 235 / 255.0f, 4 / 255.0f, 1);
  std::set<int> colours;
  float lowest = 2, highest = 0;
  for (int i = 0; i < Count; ++i) {
    SCOPED_TRACE("fan " + std::to_string(i));
    const std::string path = "Fans/Fan" + std::to_string(i);
    engine::anim::Animator& animator = InLevel<engine::anim::Animator>(path);
    const float cheer = animator.GetFloat(engine::anim::Animator::StringToHash("CheerType"));
    EXPECT_GE(cheer, 0);
    EXPECT_LE(cheer, 2);
    lowest = std::min(lowest, cheer);
    highest = std::max(highest, cheer);
    const engine::Color c = InLevel<engine::visual::MeshRenderer>(path + "/Figure").GetColor();
    // The colours are compared exactly, so yellow has to be written with the same fractions of
    // 255.
    ASSERT_TRUE(c == red || c == green || c == yellow);
    colours.insert(c == red ? 0 : c == green ? 1 : 2);
  }
  // With even draws, forty fans miss one of the three colours less than once in a million runs.
  EXPECT_EQ(colours.size(), 3u);
  EXPECT_LT(lowest, 0.5f);  // drawn over the whole range, not one value for all
  EXPECT_GT(highest, 1.5f);
}

}  // namespace
}  // namespace finish_test
