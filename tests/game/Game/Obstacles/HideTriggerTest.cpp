#include <string>

#include "engine/visual/MeshRenderer.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

class HideTriggerTest : public FinishScene {
 protected:
  // A trigger with its scenery: a rock, a price label whose name ends in "Text", and a sign
  // switched off when the trigger is created. Fade after 0.5 s, lasting 1 s.
  HideTriggerTest() {
    Load({R"({"name": "Scenery", "children": [
              {"name": "Rock", "components": [{"type": "MeshRenderer"}]},
              {"name": "PriceText", "components": [{"type": "MeshRenderer"}]},
              {"name": "Sign", "active": false, "components": [{"type": "MeshRenderer"}]}]})",
          R"({"name": "Trigger", "position": [0, 0, 20], "components": [{"type": "BoxCollider", "size": [6, 4, 1]},
              {"type": "HideTrigger", "_renderersHolder": "Scenery", "_hideDelay": 0.5, "_hideTime": 1}]})"});
  }
  float Alpha(const std::string& path) {
    return scene->Find(path)->GetComponent<engine::visual::MeshRenderer>()->GetColor().a;
  }
  bool SceneryOn() { return scene->Find("Scenery")->ActiveSelf(); }
};

TEST_F(HideTriggerTest, OnlyTheFirstHumanStartsTheFadeAndTheGroupGoesOffDelayPlusFadeAfterIt) {
  MoveInto(AddHuman("First"), {0, 0, 20});
  Seconds(0.4f);
  MoveInto(AddHuman("Second"), {1, 0, 20});
  EXPECT_EQ(Alpha("Scenery/Rock"), 1);
  Seconds(0.6f);
  MoveInto(AddHuman("Third"), {-1, 0, 20});
  const float midway = Alpha("Scenery/Rock");
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  Seconds(0.4f);
  EXPECT_TRUE(SceneryOn());
  Seconds(0.15f);
  EXPECT_FALSE(SceneryOn());
  // The later humans started nothing: the group stays off and nothing fades in again.
  scene->Find("Scenery")->SetActive(true);
  Seconds(2);
  EXPECT_TRUE(SceneryOn());
  EXPECT_EQ(Alpha("Scenery/Rock"), 0);
}

TEST_F(HideTriggerTest, TextAndVisualsSwitchedOffAtTheStartAreNotFadedButGoWithTheGroup) {
  MoveInto(AddHuman("First"), {0, 0, 20});
  scene->Find("Scenery/Sign")->SetActive(true);
  Seconds(1.4f);
  EXPECT_LT(Alpha("Scenery/Rock"), 0.1f);
  EXPECT_EQ(Alpha("Scenery/PriceText"), 1);
  EXPECT_EQ(Alpha("Scenery/Sign"), 1);
  Seconds(0.2f);
  EXPECT_FALSE(SceneryOn());
}

TEST_F(HideTriggerTest, VolumesWithoutAHumanAreIgnored) {
  Load({R"({"name": "Ball", "components": [{"type": "Rigidbody", "isKinematic": true},
            {"type": "SphereCollider", "radius": 0.2}]})"});
  MoveInto(*scene->Find("Ball"), {0, 0, 20});
  Seconds(2);
  EXPECT_TRUE(SceneryOn());
  EXPECT_EQ(Alpha("Scenery/Rock"), 1);
}

}  // namespace
}  // namespace finish_test
