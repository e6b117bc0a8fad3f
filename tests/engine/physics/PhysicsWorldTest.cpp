#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Writes down every contact its object gets.
class Recorder : public Component {
 public:
  void OnTriggerEnter(Component& other) override {
    hits.push_back(&other);
    if (onHit) onHit(other);
  }
  std::vector<Component*> hits;
  std::function<void(Component&)> onHit;
};

class PhysicsWorldTest : public testing_support::SceneFixture {
 protected:
  struct Volume {
    GameObject* object;
    SphereCollider* sphere;
    Recorder* recorder;
  };
  Volume Sphere(const char* name, vec3 at, float radius = 0.5f, bool body = true, int layer = 0) {
    GameObject& go = scene->CreateObject(name);
    go.GetTransform().SetPosition(at);
    auto& s = go.AddComponent<SphereCollider>();
    s.SetRadius(radius);
    s.SetLayer(layer);
    if (body) go.AddComponent<Rigidbody>().SetKinematic(true);
    return {&go, &s, &go.AddComponent<Recorder>()};
  }
};

TEST_F(PhysicsWorldTest, EntersOncePerOverlapAndAgainAfterSeparating) {
  Volume a = Sphere("a", {0, 0, 0});
  Volume b = Sphere("b", {5, 0, 0}, 0.5f, false);
  Frames(1);
  EXPECT_TRUE(a.recorder->hits.empty());

  b.object->GetTransform().SetPosition({0.8f, 0, 0});
  Frames(1);
  ASSERT_EQ(a.recorder->hits.size(), 1u);
  ASSERT_EQ(b.recorder->hits.size(), 1u);
  EXPECT_EQ(a.recorder->hits[0], b.sphere);  // each side hears of the other's volume
  EXPECT_EQ(b.recorder->hits[0], a.sphere);

  Frames(5);  // still overlapping: nothing new
  EXPECT_EQ(a.recorder->hits.size(), 1u);

  b.object->GetTransform().SetPosition({3, 0, 0});
  Frames(1);
  b.object->GetTransform().SetPosition({0.5f, 0, 0});
  Frames(1);
  EXPECT_EQ(a.recorder->hits.size(), 2u);
  EXPECT_EQ(b.recorder->hits.size(), 2u);
}

TEST_F(PhysicsWorldTest, EveryComponentOfBothObjectsHearsIt) {
  Volume a = Sphere("a", {0, 0, 0});
  Volume b = Sphere("b", {0.5f, 0, 0});
  auto& second = a.object->AddComponent<Recorder>();
  Frames(1);
  EXPECT_EQ(a.recorder->hits, std::vector<Component*>{b.sphere});
  EXPECT_EQ(second.hits, std::vector<Component*>{b.sphere});
  EXPECT_EQ(b.recorder->hits, std::vector<Component*>{a.sphere});
}

TEST_F(PhysicsWorldTest, APairNeedsABodyOnEitherSideOrAbove) {
  Volume a = Sphere("a", {0, 0, 0}, 0.5f, false);
  Volume b = Sphere("b", {0.5f, 0, 0}, 0.5f, false);
  Frames(2);
  EXPECT_TRUE(a.recorder->hits.empty());

  // A body on a parent makes its children's volumes eligible.
  GameObject& parent = scene->CreateObject("parent");
  parent.AddComponent<Rigidbody>().SetKinematic(true);
  b.object->GetTransform().SetParent(&parent.GetTransform());
  Frames(1);
  EXPECT_EQ(a.recorder->hits.size(), 1u);

  // Without it again, the pair is not eligible: leaving and coming back enters nothing.
  parent.GetComponent<Rigidbody>()->SetEnabled(false);
  b.object->GetTransform().SetPosition({5, 0, 0});
  Frames(1);
  b.object->GetTransform().SetPosition({0.5f, 0, 0});
  Frames(1);
  EXPECT_EQ(a.recorder->hits.size(), 1u);
}

TEST_F(PhysicsWorldTest, VolumesOfOneObjectOrOneBodyDoNotMeet) {
  Volume a = Sphere("a", {0, 0, 0});
  a.object->AddComponent<BoxCollider>();
  GameObject& child = scene->CreateObject("child", &a.object->GetTransform());
  child.AddComponent<SphereCollider>();
  Frames(2);
  EXPECT_TRUE(a.recorder->hits.empty());
}

TEST_F(PhysicsWorldTest, LayersApartDoNotMeet) {
  const PhysicsLayers layers({"Default", "Humans", "Gates"}, {{"Humans", "Humans"}});
  scene->Service<PhysicsWorld>().SetLayers(layers);
  EXPECT_EQ(layers.LayerOf("Gates"), 2);
  EXPECT_EQ(layers.LayerOf("Nope"), -1);

  Volume h1 = Sphere("h1", {0, 0, 0}, 0.5f, true, 1);
  Sphere("h2", {0.3f, 0, 0}, 0.5f, true, 1);
  Volume gate = Sphere("gate", {-0.3f, 0, 0}, 0.5f, false, 2);
  Frames(1);
  EXPECT_EQ(h1.recorder->hits, std::vector<Component*>{gate.sphere});
  EXPECT_EQ(gate.recorder->hits.size(), 2u);

  // A pair naming an unknown layer is refused and the matrix in force stays.
  EXPECT_THROW(scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"A"}, {{"A", "B"}})), Error);
  EXPECT_FALSE(scene->Service<PhysicsWorld>().Matrix().Meet(1, 1));
  EXPECT_FALSE(scene->Service<PhysicsWorld>().Matrix().Meet(0, 32));
}

// The step reads a joined volume's centre, radius and layer from what it wrote down at the join:
// a change made afterwards counts from the next step, for a crowd's sphere as for any other.
TEST_F(PhysicsWorldTest, AVolumeChangedAfterJoiningMeetsAsItNowIs) {
  scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"Default", "Humans", "Gates"}, {{"Humans", "Humans"}}));
  struct Case {
    const char* name;
    float gateX;
    int gateLayer;
    std::function<void(SphereCollider&)> change;
  };
  const std::vector<Case> cases = {
      {"a larger radius", 2, 2, [](SphereCollider& s) { s.SetRadius(1.6f); }},
      {"a centre moved", 2, 2, [](SphereCollider& s) { s.SetCenter({1.5f, 0, 0}); }},
      {"a layer by number", 0.5f, 1, [](SphereCollider& s) { s.SetLayer(2); }},
      {"a layer by name", 0.5f, 1, [](SphereCollider& s) { s.SetLayerName("Gates"); }},
  };
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    y += 100;
    Volume human = Sphere("human", {0, y, 0}, 0.5f, true, 1);
    Volume gate = Sphere("gate", {c.gateX, y, 0}, 0.5f, false, c.gateLayer);
    Frames(1);
    EXPECT_TRUE(human.recorder->hits.empty());
    c.change(*human.sphere);
    Frames(1);
    EXPECT_EQ(human.recorder->hits, std::vector<Component*>{gate.sphere});
  }
}

// A crowd sphere gone NaN meets nothing, wherever it stands in the crowd, and the others meet
// as before.
TEST_F(PhysicsWorldTest, ANaNSphereOfACrowdLeavesTheOthersMeeting) {
  scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"Default", "Humans", "Gates"}, {{"Humans", "Humans"}}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const size_t broken : {0u, 1u, 2u}) {
    SCOPED_TRACE(broken);
    const float y = 100.0f * static_cast<float>(broken + 1);
    std::vector<Volume> humans;
    for (int i = 0; i < 3; ++i) humans.push_back(Sphere("human", {0.3f * static_cast<float>(i), y, 0}, 0.5f, true, 1));
    Volume gate = Sphere("gate", {0.5f, y, 0}, 0.5f, false, 2);
    Frames(1);
    humans[broken].sphere->SetCenter({nan, 0, 0});
    for (Volume& h : humans) h.recorder->hits.clear();
    gate.object->GetTransform().SetPosition({20, y, 0});
    Frames(1);
    gate.object->GetTransform().SetPosition({0.5f, y, 0});
    Frames(1);
    for (size_t i = 0; i < humans.size(); ++i)
      EXPECT_EQ(humans[i].recorder->hits.size(), i == broken ? 0u : 1u) << "human " << i;
    gate.object->SetActive(false);
    for (Volume& h : humans) h.object->SetActive(false);
  }
}

// A crowd on a layer that does not meet itself, among volumes of layers that do: each layer is
// swept only against the layers it meets, so every pair must still be found once, whichever
// extent starts first and when two start at the same place.
TEST_F(PhysicsWorldTest, EveryMeetingPairAcrossLayersEntersOnce) {
  scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"Default", "Humans", "Gates"}, {{"Humans", "Humans"}}));
  struct Placed {
    Volume volume;
    float x;
    int layer;
  };
  std::vector<Placed> placed;
  const int layers[] = {1, 1, 2, 1, 0, 1, 1, 2, 2, 1, 0, 1};
  const int steps[] = {0, 0, 1, 2, 2, 3, 5, 5, 6, 8, 9, 9};  // ties: equal x on different layers
  for (size_t i = 0; i < std::size(layers); ++i) {
    const float x = 0.3f * static_cast<float>(steps[i]);
    placed.push_back({Sphere("v", {x, 0, 0}, 0.5f, true, layers[i]), x, layers[i]});
  }
  Frames(1);
  for (const Placed& a : placed) {
    size_t expected = 0;
    for (const Placed& b : placed)
      if (&a != &b && std::abs(a.x - b.x) < 1 && !(a.layer == 1 && b.layer == 1)) ++expected;
    EXPECT_EQ(a.volume.recorder->hits.size(), expected) << "the volume at " << a.x << " on layer " << a.layer;
  }
}

// The spheres of a crowd layer are tested apart from the swept volumes; the reports of one frame
// still come pair by pair in the order the volumes joined, the earlier one's object first.
TEST_F(PhysicsWorldTest, ReportsOfAFrameComeInJoinOrderWhicheverWayThePairWasFound) {
  scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"Default", "Humans", "Gates"}, {{"Humans", "Humans"}}));
  struct Made {
    const char* name;
    int layer;
    bool body;
  };
  const Made made[] = {{"h0", 1, true},  {"g0", 2, false}, {"h1", 1, true}, {"d0", 0, true},
                       {"h2", 1, true},  {"g1", 2, false}, {"d1", 0, false}, {"h3", 1, true}};
  std::vector<std::string> heard;
  std::vector<Volume> volumes;
  for (size_t i = 0; i < std::size(made); ++i) {
    const float x = 0.05f * static_cast<float>(i);  // all overlapping, at different places
    volumes.push_back(Sphere(made[i].name, {x, 0, 0}, 0.5f, made[i].body, made[i].layer));
    volumes.back().recorder->onHit = [&heard, name = made[i].name](Component& other) {
      heard.push_back(std::string(name) + "<" + other.GetGameObject().Name());
    };
  }
  Frames(1);
  std::vector<std::string> expected;
  for (size_t a = 0; a < std::size(made); ++a)
    for (size_t b = a + 1; b < std::size(made); ++b) {
      if (made[a].layer == 1 && made[b].layer == 1) continue;
      if (!made[a].body && !made[b].body) continue;
      expected.push_back(std::string(made[a].name) + "<" + made[b].name);
      expected.push_back(std::string(made[b].name) + "<" + made[a].name);
    }
  EXPECT_EQ(heard, expected);
}

TEST_F(PhysicsWorldTest, DisablingAVolumeEndsItsOverlaps) {
  Volume a = Sphere("a", {0, 0, 0});
  Volume b = Sphere("b", {5, 0, 0});
  b.sphere->SetEnabled(false);
  b.object->GetTransform().SetPosition({0.5f, 0, 0});
  Frames(2);
  EXPECT_TRUE(a.recorder->hits.empty());  // a disabled volume does not enter

  b.sphere->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(a.recorder->hits.size(), 1u);

  // Switched off and on again while still overlapping: it enters again.
  b.sphere->SetEnabled(false);
  b.sphere->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(a.recorder->hits.size(), 2u);

  b.object->SetActive(false);
  Frames(1);
  b.object->SetActive(true);
  Frames(1);
  EXPECT_EQ(a.recorder->hits.size(), 3u);
}

TEST_F(PhysicsWorldTest, AHandlerThatSwitchesVolumesOffStopsTheirOtherContacts) {
  // Two gates side by side, one volume entering both in one frame: the first gate to hear of
  // it switches the other gate's volume off, as a pair of gates does.
  Volume human = Sphere("human", {0, 0, 0});
  Volume left = Sphere("left", {-0.4f, 0, 0}, 0.5f, false);
  Volume right = Sphere("right", {0.4f, 0, 0}, 0.5f, false);
  left.recorder->onHit = [&](Component&) { right.sphere->SetEnabled(false); };
  Frames(1);
  EXPECT_EQ(left.recorder->hits.size(), 1u);
  EXPECT_TRUE(right.recorder->hits.empty());
  EXPECT_EQ(human.recorder->hits, std::vector<Component*>{left.sphere});
}

TEST_F(PhysicsWorldTest, AThrowingHandlerEndsOnlyItsOwnCall) {
  LogCapture log;
  Volume a = Sphere("a", {0, 0, 0});
  Sphere("b", {0.5f, 0, 0});
  a.recorder->onHit = [](Component&) { throw Error("handler failed"); };
  auto& after = a.object->AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(log.Contains("handler failed"));
  EXPECT_EQ(after.hits.size(), 1u);
}

TEST_F(PhysicsWorldTest, ScaleAndRotationShapeTheVolumes) {
  // A sphere of radius 0.5 under a parent scaled by 3 reaches 1.5.
  GameObject& parent = scene->CreateObject("parent");
  parent.GetTransform().SetLocalScale(vec3(1, 3, 1));
  Volume a = Sphere("a", {0, 0, 0});
  a.object->GetTransform().SetParent(&parent.GetTransform(), false);
  Volume far = Sphere("far", {1.8f, 0, 0}, 0.4f, false);
  Frames(1);
  EXPECT_EQ(a.recorder->hits, std::vector<Component*>{far.sphere});

  // A thin long box reaches the probe only once turned towards it.
  GameObject& beam = scene->CreateObject("beam");
  beam.GetTransform().SetPosition({10, 0, 0});
  beam.AddComponent<BoxCollider>().SetSize({0.2f, 4, 0.2f});
  beam.AddComponent<Rigidbody>().SetKinematic(true);
  Volume probe = Sphere("probe", {11.8f, 0, 0}, 0.2f, false);
  Frames(1);
  EXPECT_TRUE(probe.recorder->hits.empty());
  beam.GetTransform().SetEulerAngles({0, 0, 90});
  Frames(1);
  EXPECT_EQ(probe.recorder->hits.size(), 1u);

  // A capsule along x, scaled along x, reaches further.
  GameObject& cap = scene->CreateObject("cap");
  cap.GetTransform().SetPosition({20, 0, 0});
  auto& capsule = cap.AddComponent<CapsuleCollider>();
  capsule.SetDirection(0);
  capsule.SetHeight(2);
  capsule.SetRadius(0.25f);
  cap.AddComponent<Rigidbody>().SetKinematic(true);
  Volume tip = Sphere("tip", {22.5f, 0, 0}, 0.3f, false);
  Frames(1);
  EXPECT_TRUE(tip.recorder->hits.empty());
  cap.GetTransform().SetLocalScale(vec3(2.5f, 1, 1));
  Frames(1);
  EXPECT_EQ(tip.recorder->hits.size(), 1u);
}

TEST_F(PhysicsWorldTest, DynamicBodiesFallAndSpin) {
  GameObject& go = scene->CreateObject("falling");
  go.GetTransform().SetPosition({0, 10, 0});
  auto& body = go.AddComponent<Rigidbody>();
  body.SetVelocity({2, 0, 0});
  body.SetAngularVelocity({0, glm::pi<float>() / 2, 0});  // a quarter turn per second
  GameObject& held = scene->CreateObject("held");
  held.GetTransform().SetPosition({0, 10, 0});
  auto& kinematic = held.AddComponent<Rigidbody>();
  kinematic.SetKinematic(true);
  kinematic.SetVelocity({1, 1, 1});

  Seconds(1);
  const vec3 p = go.GetTransform().Position();
  EXPECT_NEAR(p.x, 2, 1e-3f);
  EXPECT_NEAR(p.y, 10 - 0.5f * 9.81f, 1e-2f);
  EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-2f);
  EXPECT_NEAR(glm::distance(go.GetTransform().Forward(), vec3(1, 0, 0)), 0, 1e-3f);
  EXPECT_EQ(held.GetTransform().Position(), vec3(0, 10, 0));

  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 0});
  Time::SetTimeScale(0);
  Frames(10);
  Time::SetTimeScale(1);
  EXPECT_NEAR(go.GetTransform().Position().y, p.y, 1e-5f);
}

// A body turned kinematic or dynamic while in the world, or whose place in the world's list
// moved because another body left it, moves exactly while it is dynamic.
TEST_F(PhysicsWorldTest, OnlyTheBodiesDynamicNowMove) {
  PhysicsWorld& world = scene->Service<PhysicsWorld>();
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    GameObject& go = scene->CreateObject("body" + std::to_string(i));
    auto& b = go.AddComponent<Rigidbody>();
    b.SetUseGravity(false);
    b.SetVelocity({1, 0, 0});
    b.SetKinematic(i % 2 == 1);
    bodies.push_back(&b);
  }
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<bool> moves;  // by body; a body that left moves no more
  };
  const Case cases[] = {
      {"as made", [] {}, {true, false, true, false}},
      {"switched", [&] { bodies[0]->SetKinematic(true); bodies[1]->SetKinematic(false); }, {false, true, true, false}},
      {"a dynamic one left", [&] { bodies[2]->SetEnabled(false); }, {false, true, false, false}},
      {"the last made dynamic after its move", [&] { bodies[3]->SetKinematic(false); }, {false, true, false, true}},
      {"back", [&] { bodies[2]->SetEnabled(true); bodies[1]->SetKinematic(true); }, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    std::vector<float> before;
    for (Rigidbody* b : bodies) before.push_back(b->GetTransform().Position().x);
    world.Step(0.5f);
    for (size_t i = 0; i < bodies.size(); ++i)
      EXPECT_EQ(bodies[i]->GetTransform().Position().x - before[i], c.moves[i] ? 0.5f : 0.0f) << "body " << i;
  }
}

// The world steps alone over the time it is given: no scene frame runs, so the scene's clock
// stays at zero. A fall is exact at any step, a zero step moves nothing, and contacts are found
// in the same step that moves the bodies together.
TEST_F(PhysicsWorldTest, StepsAloneOverTheGivenTime) {
  PhysicsWorld& world = scene->Service<PhysicsWorld>();
  GameObject& go = scene->CreateObject("falling");
  go.GetTransform().SetPosition({0, 10, 0});
  auto& body = go.AddComponent<Rigidbody>();
  body.SetVelocity({3, 0, 0});
  go.AddComponent<SphereCollider>().SetRadius(0.5f);
  auto& falling = go.AddComponent<Recorder>();
  Volume floor = Sphere("floor", {2, 10 - 0.5f * 9.81f * 0.25f, 0}, 0.5f, false);

  struct Case {
    float dt;
    vec3 position;
    float fallSpeed;
    size_t hits;
  };
  const float g = 9.81f;
  for (const Case& c : {Case{0, {0, 10, 0}, 0, 0}, Case{0.25f, {0.75f, 10 - 0.5f * g * 0.0625f, 0}, g * 0.25f, 0},
                        Case{0.25f, {1.5f, 10 - 0.5f * g * 0.25f, 0}, g * 0.5f, 1}}) {
    world.Step(c.dt);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(glm::distance(go.GetTransform().Position(), c.position), 0, 1e-4f) << "step of " << c.dt;
    EXPECT_NEAR(-body.Velocity().y, c.fallSpeed, 1e-4f) << "step of " << c.dt;
    EXPECT_EQ(falling.hits.size(), c.hits) << "step of " << c.dt;
  }
  EXPECT_EQ(floor.recorder->hits, std::vector<Component*>{go.GetComponent<SphereCollider>()});
}

}  // namespace
