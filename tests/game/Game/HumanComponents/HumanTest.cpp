#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "Game/HumanComponents/Human.h"
#include "Game/Obstacles/ObstacleTrampoline.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "tests/game/Game/CrowdScene.h"

using Game::CountPortal::OperationType;
using Game::HumanComponents::Human;
using engine::vec3;

namespace {

class HumanTest : public crowd_test::CrowdScene {
 protected:
  HumanTest() {
    Frames(3);
    levels().OnLevelLose.Add([this] { events.push_back("lose"); });
    levels().OnHumanThrowOut.Add([this] { events.push_back("throw"); });
  }
  engine::GameObject& Place(const std::string& json) { return *scene->Instantiate(*Template(json)); }
  // Back in the pool in the crowd's physics state, listening to nobody.
  static void ExpectPooled(const Human& human) {
    EXPECT_FALSE(human.GetGameObject().ActiveSelf());
    EXPECT_TRUE(human.PhysicsBody().IsKinematic());
    EXPECT_FALSE(human.PhysicsBody().UseGravity());
    EXPECT_EQ(human.PhysicsBody().Velocity(), vec3(0));
    EXPECT_EQ(human.PhysicsBody().AngularVelocity(), vec3(0));
    EXPECT_TRUE(human.GetGameObject().GetComponent<engine::physics::Collider>()->Enabled());
    EXPECT_FALSE(human.OnContactEnterCallback.HasHandlers());
  }

  std::vector<std::string> events;
};

TEST_F(HumanTest, TheLastHumansObstacleLosesTheLevelOnceBeforeEachIsKnockedOut) {
  crowd().Apply(OperationType::Add, 19);
  std::vector<engine::Ref<Human>> crowdOf20(crowd().Clones().begin(), crowd().Clones().end());
  // Each knock-out's launch speed, read as it is raised, before physics moves the human.
  std::vector<float> speeds;
  std::vector<bool> measured(crowdOf20.size());
  levels().OnHumanThrowOut.Add([&] {
    for (size_t i = 0; i < crowdOf20.size(); ++i)
      if (!measured[i] && !crowdOf20[i]->PhysicsBody().IsKinematic()) {
        measured[i] = true;
        speeds.push_back(glm::length(crowdOf20[i]->PhysicsBody().Velocity()));
      }
  });
  Place(R"({"name": "Wall", "position": [0, 0.5, 6],
            "components": [{"type": "BoxCollider", "size": [8, 3, 0.4]}, {"type": "Obstacle"}]})");
  StartRun();
  Seconds(1.5f);

  ASSERT_EQ(events.size(), 21u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
  EXPECT_EQ(events[19], "lose");  // the crowd is empty before the last human's own reaction
  EXPECT_EQ(events[20], "throw");
  EXPECT_EQ(crowd().Count(), 0);
  const float forward = glm::length(vec3(0, 7, 1));
  EXPECT_EQ(speeds.size(), crowdOf20.size());
  for (float s : speeds) {
    EXPECT_GE(s, forward - 1 - 1e-4f);
    EXPECT_LE(s, forward + 1 + 1e-4f);
  }
  for (auto& human : crowdOf20) {
    EXPECT_EQ(human->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(human->GetGameObject().GetComponent<engine::physics::Collider>()->Enabled());
  }
  Seconds(2);
  for (auto& human : crowdOf20) ExpectPooled(*human);
}

// Under the fail screen nobody tumbles about: the humans knocked out, the last one included, are
// back in the pool a frame after the loss, and a copy handed out again afterwards is not taken back
// by the return it had been waiting for.
TEST_F(HumanTest, KnockedOutHumansGoBackToThePoolOnceTheLevelIsLost) {
  Place(R"({"name": "WorldRest", "components": [{"type": "StopMotionOnLose"}]})");
  crowd().Apply(OperationType::Add, 4);
  std::vector<engine::Ref<Human>> crowdOf5(crowd().Clones().begin(), crowd().Clones().end());
  Place(R"({"name": "Wall", "position": [0, 0.5, 6],
            "components": [{"type": "BoxCollider", "size": [8, 3, 0.4]}, {"type": "Obstacle"}]})");
  StartRun();
  for (int frame = 0; frame < 300 && std::count(events.begin(), events.end(), "lose") == 0; ++frame) Frames(1);
  ASSERT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
  Frames(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "throw"), 5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
  for (auto& human : crowdOf5) ExpectPooled(*human);

  engine::GameObject& again = pooler().SpawnObject(crowdOf5.front()->GetGameObject().Name());
  Seconds(2.5f);
  EXPECT_TRUE(again.ActiveSelf());
}

// The leader launched off a pad is the loss itself: it goes back to the pool with the others, and
// the launch, still building up, no longer drives the pooled body.
TEST_F(HumanTest, AHumanLaunchedAsTheLevelIsLostIsPooledAndLeftAlone) {
  Place(R"({"name": "WorldRest", "components": [{"type": "StopMotionOnLose"}]})");
  auto& pad = Place(R"({"name": "Pad", "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                          {"type": "ObstacleTrampoline", "_maxForwardSpeed": 6, "_maxVerticalSpeed": 8,
                           "_verticalSpeedIncreaseTime": 0.5}]})");
  Frames(1);
  engine::Ref<Human> leader(&Leader());
  leader->OnTriggerEnter(*pad.GetComponent<engine::physics::Collider>());
  EXPECT_EQ(events, std::vector<std::string>{"lose"});
  Frames(3);
  ExpectPooled(*leader);
}

// A crowd lands on a launch pad a few humans at a time: the spring sounds once for them all,
// and again for the next crowd.
TEST_F(HumanTest, ALaunchPadSoundsOnceForACrowdLandingOnIt) {
  using Imported_Assets::Data_Holder::SoundHolder;
  auto backend = std::make_unique<engine::audio::SilentBackend>();
  engine::audio::SilentBackend& silent = *backend;
  engine::audio::AudioSystem::Use(std::move(backend));
  engine::audio::AudioClip clip;
  clip.SetFile("launch");
  clip.SetSamples(1, 1000, std::vector<std::int16_t>(500));
  SoundHolder holder;
  holder.soundPacks.push_back({Imported_Assets::Data_Holder::SoundNames::LaunchEffect, {{&clip, 1.0f}}});
  holder.Init();
  auto launches = [&] {
    int n = 0;
    for (const auto& p : silent.Plays()) n += p.clip == "launch";
    return n;
  };

  auto& pad = *Place(R"({"name": "Pad", "components": [{"type": "ObstacleTrampoline", "_maxForwardSpeed": 6}]})")
                   .GetComponent<Game::Obstacles::ObstacleTrampoline>();
  crowd().Apply(OperationType::Add, 9);
  std::vector<Human*> humans;
  for (const auto& h : crowd().Clones()) humans.push_back(h.Get());
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 2; ++i) humans[static_cast<size_t>(frame * 2 + i)]->HandleObstacle(&pad);
    Frames(1);
  }
  EXPECT_EQ(launches(), 1);
  Seconds(0.5f);
  crowd().Apply(OperationType::Add, 1);
  crowd().Clones().back()->HandleObstacle(&pad);
  EXPECT_EQ(launches(), 2);
  engine::audio::AudioSystem::Use(nullptr);
}

TEST_F(HumanTest, ATrampolineDrivesItsOwnVelocityProfileAndRaisesNoThrowOut) {
  auto& trampoline = *Place(R"({"name": "Trampoline", "components": [{"type": "ObstacleTrampoline",
      "_direction": -1, "_maxForwardSpeed": 6, "_maxSideSpeed": 2, "_maxVerticalSpeed": 4,
      "_sideSpeedIncreaseTime": 0, "_verticalSpeedIncreaseTime": 1}]})")
                          .GetComponent<Game::Obstacles::ObstacleTrampoline>();
  Human& human = Leader();
  human.HandleObstacle(&trampoline);
  // The first step runs at once: the side speed at its target, the upward speed one step up.
  EXPECT_NEAR(glm::distance(human.PhysicsBody().Velocity(), vec3(-2, Step, 6)), 0, 1e-5);
  for (int n = 2; n <= 20; ++n) {
    Frames(1);
    const float up = std::min(4.0f, Step * static_cast<float>(n * (n + 1) / 2));
    ASSERT_NEAR(glm::distance(human.PhysicsBody().Velocity(), vec3(-2, up, 6)), 0, 1e-4) << "step " << n;
  }
  Seconds(1);
  EXPECT_LT(human.PhysicsBody().Velocity().y, 4 - 1);  // gravity alone once the second is over
  EXPECT_TRUE(events.empty());

  // The next launch starts from the velocity the first left behind.
  crowd().Apply(OperationType::Add, 1);
  Human& second = *crowd().Clones().back();
  second.HandleObstacle(&trampoline);
  EXPECT_NEAR(glm::distance(second.PhysicsBody().Velocity(), vec3(-2, 4, 6)), 0, 1e-5);
  Seconds(1.1f);
  ExpectPooled(human);
}

TEST_F(HumanTest, ATrampolineWithoutBuildUpKeepsTheHumansOwnLaunch) {
  auto& trampoline = *Place(R"({"name": "Trampoline", "components": [{"type": "ObstacleTrampoline",
      "_direction": 1, "_maxForwardSpeed": 6, "_maxSideSpeed": 2}]})")
                          .GetComponent<Game::Obstacles::ObstacleTrampoline>();
  Human& human = Leader();
  const vec3 forward = human.GetTransform().Forward();
  human.HandleObstacle(&trampoline);
  EXPECT_NEAR(glm::distance(human.PhysicsBody().Velocity(), forward * 10.0f + vec3(0, 3, 0)), 0, 1e-5);
  EXPECT_EQ(human.GetTransform().Parent(), nullptr);
  EXPECT_TRUE(human.PhysicsBody().UseGravity());
}

TEST_F(HumanTest, NoObstacleMeansAKnockOut) {
  Leader().HandleObstacle(nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"throw"});
  EXPECT_FALSE(Leader().PhysicsBody().IsKinematic());
}

// The crowd moves its humans' animators on in its own pass: each exactly once a frame, a trigger
// given to one of them is taken by that one alone, and one knocked out of the crowd goes on by
// itself without losing or doubling a frame.
TEST_F(HumanTest, EveryAnimatorRunsOnceAFrameInTheCrowdAndOnItsOwnOnceOut) {
  engine::anim::AnimatorController controller;
  controller.SetStates({{"Run", true, 0.8f}, {"Jump", false, 0.5f}});
  controller.SetTransitions({{"any", "Jump", "Jump"}, {"Jump", "Run", ""}});
  const int run = engine::anim::Animator::StringToHash("Run");
  crowd().Apply(OperationType::Add, 2);
  std::vector<engine::Ref<Human>> humans(crowd().Clones().begin(), crowd().Clones().end());
  auto& wall = *Place(R"({"name": "Wall", "position": [0, 0.5, 90],
            "components": [{"type": "BoxCollider", "size": [8, 3, 0.4]}, {"type": "Obstacle"}]})")
                    .GetComponent<engine::physics::Collider>();
  StartRun();
  for (auto& human : humans) human->AnimationController().SetController(&controller);
  auto time = [&](size_t i) { return humans[i]->AnimationController().StateTime(); };

  Frames(1);
  for (size_t i = 0; i < humans.size(); ++i) EXPECT_NEAR(time(i), Step, 1e-6) << "human " << i;

  humans[1]->AnimationController().SetTrigger(Human::Jump);
  Frames(1);
  EXPECT_EQ(humans[1]->AnimationController().StateId(), Human::Jump);
  EXPECT_EQ(time(1), 0);
  EXPECT_FALSE(humans[1]->AnimationController().IsTriggerSet(Human::Jump));
  EXPECT_EQ(humans[0]->AnimationController().StateId(), run);
  EXPECT_NEAR(time(0), 2 * Step, 1e-6);

  humans[2]->OnTriggerEnter(wall);
  ASSERT_EQ(crowd().Count(), 2);
  Frames(1);
  EXPECT_NEAR(time(2), 3 * Step, 1e-6);
  EXPECT_NEAR(time(0), 3 * Step, 1e-6);

  Frames(30);  // past the jump's half second: back to running with what ran over
  EXPECT_EQ(humans[1]->AnimationController().StateId(), run);
  EXPECT_GE(time(1), 0);
  EXPECT_LE(time(1), Step + 1e-5f);
  EXPECT_NEAR(time(2), 33 * Step, 1e-5);
}

// The clocks of a crowd that has grown its arrays many times, lost one body and then humans
// from its front still run once a frame, each its own animator's.
TEST_F(HumanTest, EveryAnimatorOfABigCrowdRunsOnceAFramePastAGoneOne) {
  engine::anim::AnimatorController controller;
  controller.SetStates({{"Run", true, 0.8f}});
  crowd().Apply(OperationType::Add, 40);
  std::vector<engine::Ref<Human>> humans(crowd().Clones().begin(), crowd().Clones().end());
  StartRun();
  for (auto& human : humans) human->AnimationController().SetController(&controller);
  engine::Ref<engine::anim::Animator> gone = &humans[20]->AnimationController();
  scene->Destroy(gone->GetGameObject());
  Frames(2);
  ASSERT_FALSE(gone);
  for (size_t i = 0; i < humans.size(); ++i) {
    if (i == 20) continue;
    EXPECT_NEAR(humans[i]->AnimationController().StateTime(), 2 * Step, 1e-6) << "human " << i;
  }
  // Each animator gets a frame of its own apart: the clocks stay told apart across the removal.
  for (size_t i = 0; i < humans.size(); ++i)
    if (i != 20) humans[i]->AnimationController().Play(engine::anim::Animator::StringToHash("Run"));
  for (size_t i = 0; i < humans.size(); ++i)
    if (i != 20) humans[i]->AnimationController().Advance(static_cast<float>(i) * Step);
  crowd().Apply(OperationType::Remove, 10);
  Frames(1);
  const auto& left = crowd().Clones();
  size_t listed = 0;
  for (size_t i = 0; i < humans.size(); ++i) {
    const auto same = [&](const engine::Ref<Human>& h) { return h.Get() == humans[i].Get(); };
    if (i == 20 || std::find_if(left.begin(), left.end(), same) == left.end()) continue;
    ++listed;
    EXPECT_NEAR(humans[i]->AnimationController().StateTime(), static_cast<float>(i + 1) * Step, 1e-5) << "human " << i;
  }
  EXPECT_GT(listed, 20u);
}

}  // namespace
