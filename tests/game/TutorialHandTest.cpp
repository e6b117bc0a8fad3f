/*
 * Checks how a hand picture on screen follows a held pointer, answers a tap with a move and a
 * squeeze, and leaves fading copies when its trail is on. Each test calls Build first, which makes
 * the shipped hand and runs one frame; after that Frame feeds pointer events and steps the scene,
 * and Hold lets frames pass without events. The pointer state is static and shared, so the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TutorialHand.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "tests/game/ServicesFixture.h"

using engine::Input;
using engine::vec2;

namespace {

class TutorialHandTest : public testing_support::ServicesFixture {
 protected:
  TutorialHandTest() { Input::Reset(); }
  ~TutorialHandTest() override { Input::Reset(); }

  // The shipped hand, with the trail switched on or off.
  void Build(bool useTrail) {
    hand = std::unique_ptr<engine::data::Template>(engine::data::TemplateFromJson(
        {{"template", "templates/TutorialHand.json"},
         {"name", "TutorialHand"},
         {"overrides", {{".", {{"TutorialHand", {{"_useTrail", useTrail}}}}}}}},
        "TutorialHandTest.json"));
    root = scene->Instantiate(*hand);
    ASSERT_NE(root, nullptr);
    picture = root->GetTransform().Find("Hand");
    trail = root->GetTransform().Find("Trail");
    Frame();
  }

  // One frame whose pointer events are fed by `feed`.
  void Frame(const std::function<void()>& feed = {}) {
    // The input frame must begin before the events are fed, so that they belong to the frame the
    // scene steps next.
    Input::BeginFrame();
    if (feed) feed();
    scene->Step(Step);
  }
  void Hold(float seconds) {
    // Rounds to whole frames at 60 per second: 0.1 s is 6 frames and 0.18 s is 11.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }

  vec2 Position() const { return vec2(picture->Position()); }
  float Scale() const { return picture->LocalScale().x; }

  std::unique_ptr<engine::data::Template> hand;
  engine::GameObject* root = nullptr;
  engine::Transform* picture = nullptr;
  engine::Transform* trail = nullptr;
};

TEST_F(TutorialHandTest, FollowsAHeldPointerPressesInOnItAndGrowsBackAfterRelease) {
  Build(false);
  const vec2 start = Position();
  const vec2 down = start + vec2(200, 0), held = start + vec2(300, 120);

  Frame([&] { Input::Press(down); });
  EXPECT_EQ(Position(), start);  // the pointer has not moved from where it went down
  EXPECT_EQ(Scale(), 1);

  Frame([&] { Input::Move(held); });
  // One frame after the pointer's jump the hand is under way but not yet halfway, so it is eased
  // and not snapped.
  const float firstStep = glm::distance(Position(), start);
  EXPECT_GT(firstStep, 1);
  EXPECT_LT(firstStep, glm::distance(start, held) * 0.5f);
  Hold(2);
  EXPECT_LT(glm::distance(Position(), held), 0.01f);
  EXPECT_NEAR(Scale(), 0.6f, 0.01f);
  EXPECT_EQ(picture->Position().z, 0);

  Frame([&] { Input::Release(held); });
  Hold(2);
  EXPECT_LT(glm::distance(Position(), held), 0.01f);
  EXPECT_NEAR(Scale(), 1, 0.01f);
}

TEST_F(TutorialHandTest, ATapMovesTheHandThereSqueezesItAndASecondTapMeanwhileChangesNothing) {
  Build(false);
  const vec2 tap = Position() + vec2(-150, 250), other = tap + vec2(400, -300);
  Frame([&] { Input::Press(tap); });
  Frame([&] { Input::Release(tap); });

  Hold(0.1f);
  const float halfway = glm::distance(Position(), tap);
  EXPECT_GT(halfway, 1);  // still moving after half of the 0.2 s move
  EXPECT_NEAR(Scale(), 1, 1e-4f);
  Frame([&] { Input::Press(other); });
  Frame([&] { Input::Release(other); });
  Hold(0.1f);
  // By now 14 frames, about 0.23 s, have passed since the first release, so the 0.2 s move is
  // over.
  EXPECT_LT(glm::distance(Position(), tap), 1e-3f);
  Hold(0.18f);  // near the end of the squeeze, 0.2 + 0.25 s after the tap
  EXPECT_NEAR(Scale(), 0.5f, 0.03f);
  Hold(1);
  EXPECT_LT(glm::distance(Position(), tap), 1e-3f);  // rests at the first tap, not the second
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TutorialHandTest, AFastMoveLeavesFadingCopiesThatGoAfterTheirLifetimeOnlyWithTheTrailOn) {
  for (bool useTrail : {false, true}) {
    SCOPED_TRACE(useTrail);
    Build(useTrail);
    const vec2 far = Position() + vec2(500, 400);
    Frame([&] { Input::Press(far); });
    // The pointer has to move after the press for the hand to chase it, as a press held still
    // leaves the hand in place.
    Frame([&] { Input::Move(far + vec2(1, 0)); });
    Hold(0.1f);
    if (!useTrail) {
      EXPECT_EQ(trail->ChildCount(), 0);
      // The next Build puts another hand into the same scene, so this one is removed first.
      scene->Destroy(*root);
      continue;
    }
    ASSERT_GE(trail->ChildCount(), 3);
    // Copies are added at the end of the child list, so the first is the oldest and must have
    // faded more than the last.
    const auto* oldest = trail->GetChild(0).GetGameObject().GetComponent<engine::ui::Image>();
    const auto* newest = trail->GetChild(trail->ChildCount() - 1).GetGameObject().GetComponent<engine::ui::Image>();
    EXPECT_LT(oldest->GetColor().a, newest->GetColor().a);
    Hold(1);  // the hand has caught up: no new copies, and the old ones are gone
    EXPECT_EQ(trail->ChildCount(), 0);
  }
}

}  // namespace
