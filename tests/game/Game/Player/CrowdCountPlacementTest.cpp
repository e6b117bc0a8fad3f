#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Game/HumanComponents/Human.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "engine/core/Transform.h"
#include "tests/game/Game/CrowdScene.h"

using Game::CountPortal::OperationType;

namespace {

// Takes a human out of the crowd object in its Update, after the crowd has placed its humans
// and before the count is placed, as a reaction to a contact would.
class TakeOut : public engine::Component {
 public:
  void Update() override {
    if (!human) return;
    human->PlacingAlongTube().Stop();
    human->GetTransform().SetParent(nullptr, true);
    human = nullptr;
  }
  Game::HumanComponents::Human* human = nullptr;
};

class CountPlacement : public crowd_test::CrowdScene {
 protected:
  CountPlacement() : CrowdScene(R"("_maxJitterOffset": 0.1, "_jitterSpeed": 3, "_jitterTimeOffsetRange": [0, 2])") {
    Frames(3);
  }
  engine::Transform& Count() { return scene->Find("Crowd/Count")->GetTransform(); }
  // Above the crowd's mean, over the highest head, read from every human's own transform.
  engine::vec3 FromTheTransforms() {
    const engine::Transform& crowdObject = crowd().GetTransform();
    engine::vec3 sum(0);
    float top = std::numeric_limits<float>::lowest();
    for (const auto& human : crowd().Clones()) {
      const engine::Transform& t = human->GetTransform();
      const bool inCrowd = t.Parent() == &crowdObject;
      const engine::vec3 p = inCrowd ? t.LocalPosition() : crowdObject.InverseTransformPoint(t.Position());
      sum += p;
      const float height = inCrowd ? crowdObject.LossyScale().y * t.LocalScale().y : t.LossyScale().y;
      top = std::max(top, p.y + height * 0.8f);
    }
    const engine::vec3 centre = sum / static_cast<float>(crowd().Count());
    return {centre.x, top + 0.4f + 0.5f * crowd().CurrentCrowdRadius(), centre.z};
  }
};

// Running, growing, shrinking and with a human out of the crowd object, the count stands where
// the humans' transforms put it, exactly.
TEST_F(CountPlacement, StandsAboveTheHeadsTheTransformsShow) {
  StartRun();
  Seconds(1);
  crowd().Apply(OperationType::Add, 29);
  TakeOut& takeOut = scene->CreateObject("TakeOut").AddComponent<TakeOut>();
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    ASSERT_EQ(Count().LocalPosition(), FromTheTransforms()) << "frame " << frame;
    if (frame == 10) crowd().Apply(OperationType::Remove, 12);
    if (frame == 20) takeOut.human = crowd().Clones()[3].Get();  // still counted, off the crowd object
  }
}

}  // namespace
