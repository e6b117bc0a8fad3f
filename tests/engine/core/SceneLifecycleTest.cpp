#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t = "") : tag(std::move(t)) {}
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// A template made of a root with two probes and an inactive child.
struct TwoLevelPrefab : Prefab {
  std::string name = "Thing";
  const std::string& Name() const override { return name; }
  GameObject* Build(Scene& scene, Transform* parent) const override {
    GameObject& root = scene.CreateDormantObject(name, parent);
    root.AddComponent<Probe>("a");
    root.AddComponent<Probe>("b");
    GameObject& child = scene.CreateDormantObject("Child", &root.GetTransform());
    child.AddComponent<Probe>("c");
    GameObject& off = scene.CreateDormantObject("Off", &root.GetTransform());
    off.AddComponent<Probe>("off");
    off.SetActive(false);
    // The builder can see its own objects before any Awake runs.
    g_calls.push_back("built");
    return &root;
  }
};

// Looks for a probe among its children when it wakes, as a title finds its label.
struct ChildSeeker : Component {
  Probe* found = nullptr;
  void Awake() override { found = GetGameObject().GetComponentInChildren<Probe>(); }
};

struct Thrower : Component {
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("update broke");
  }
};

class SceneLifecycle : public testing_support::SceneFixture {
 protected:
  SceneLifecycle() { g_calls.clear(); }
};
}  // namespace

TEST_F(SceneLifecycle, InstantiateWakesActiveComponentsBeforeItReturns) {
  TwoLevelPrefab prefab;
  GameObject* copy = scene->Instantiate(prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                               "c.Awake", "c.OnEnable"}));
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                               "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
  g_calls.clear();
  copy->GetTransform().Find("Off")->GetGameObject().SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
}

TEST_F(SceneLifecycle, AnAwakeSeesTheActiveChildrenOfAnObjectSwitchedOn) {
  GameObject& parent = scene->CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = scene->CreateObject("Child", &parent.GetTransform());
  Probe& probe = child.AddComponent<Probe>("p");
  ChildSeeker& seeker = parent.AddComponent<ChildSeeker>();
  parent.SetActive(true);
  EXPECT_EQ(seeker.found, &probe);
  EXPECT_EQ(g_calls.back(), "p.OnEnable");  // the parent's callbacks still come first
}

// Notes how many probes the scene shows when it wakes.
struct ProbeCounter : Component {
  size_t seen = 0;
  void Awake() override { seen = GetGameObject().GetScene().FindObjectsOfType<Probe>().size(); }
};

TEST_F(SceneLifecycle, TreesWokenTogetherSeeEachOtherFromTheFirstAwake) {
  GameObject& first = scene->CreateDormantObject("First", nullptr);
  ProbeCounter& counter = first.AddComponent<ProbeCounter>();
  GameObject& second = scene->CreateDormantObject("Second", nullptr);
  second.AddComponent<Probe>("later");
  scene->CreateDormantObject("Child", &second.GetTransform()).AddComponent<Probe>("child");
  scene->WakeUp(std::vector<GameObject*>{&first, &second});
  EXPECT_EQ(counter.seen, 2u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"later.Awake", "later.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  TwoLevelPrefab prefab;
  GameObject* copy = scene->Instantiate(prefab);
  Ref<GameObject> root(copy);
  Ref<Probe> child(copy->GetTransform().Find("Child")->GetGameObject().GetComponent<Probe>());
  Frames(1);
  g_calls.clear();
  scene->Destroy(*copy);
  EXPECT_TRUE(root);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_EQ(child.Get(), nullptr);
  EXPECT_THROW((void)child->tag, MissingReferenceError);
  // This frame still updated them, then they went.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.Update"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.OnDestroy"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "off.OnDestroy"), 0);  // never awoken
  EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(SceneLifecycle, DelayedDestroyRunsOnGameTime) {
  auto& go = scene->CreateObject("Trail");
  Ref<GameObject> ref(&go);
  scene->Destroy(go, 0.5f);
  Seconds(0.45f);
  EXPECT_TRUE(ref);
  Seconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycle, SetActiveAndEnabledDriveOnEnableAndOnDisable) {
  auto& go = scene->CreateObject("Go");
  auto& p = go.AddComponent<Probe>("p");
  auto& child = scene->CreateObject("Child", &go.GetTransform());
  child.AddComponent<Probe>("k");
  Frames(1);
  g_calls.clear();
  go.SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "k.OnDisable"}));
  EXPECT_FALSE(child.ActiveInHierarchy());
  g_calls.clear();
  Frames(1);
  EXPECT_TRUE(g_calls.empty());
  go.SetActive(true);
  p.SetEnabled(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "k.OnEnable", "p.OnDisable"}));
  g_calls.clear();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"k.Update", "k.LateUpdate"}));
}

struct OnlyUpdate : Component {
  std::string tag;
  explicit OnlyUpdate(std::string t) : tag(std::move(t)) {}
  void Update() override { g_calls.push_back(tag + ".Update"); }
};
struct OnlyLateUpdate : Component {
  std::string tag;
  explicit OnlyLateUpdate(std::string t) : tag(std::move(t)) {}
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};
struct Quiet : Component {};

// Components with nothing to do in a frame step leave its list; the others keep their order in
// every frame, and one enabled again joins at the end as before.
TEST_F(SceneLifecycle, StepsSkipComponentsWithNothingToDoAndKeepTheOrderOfTheRest) {
  auto& go = scene->CreateObject("Go");
  auto& u1 = go.AddComponent<OnlyUpdate>("u1");
  go.AddComponent<Quiet>();
  go.AddComponent<OnlyLateUpdate>("l1");
  auto& quiet = go.AddComponent<Quiet>();
  go.AddComponent<OnlyUpdate>("u2");
  const std::vector<std::string> frame{"u1.Update", "u2.Update", "l1.LateUpdate"};
  for (int i = 0; i < 3; ++i) {
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, frame) << "frame " << i;
  }
  u1.SetEnabled(false);
  u1.SetEnabled(true);
  quiet.SetEnabled(false);
  quiet.SetEnabled(true);
  for (int i = 0; i < 2; ++i) {
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"u2.Update", "u1.Update", "l1.LateUpdate"})) << "frame " << i;
  }
}

TEST_F(SceneLifecycle, AThrowingUpdateEndsOnlyThatCall) {
  LogCapture log;
  auto& go = scene->CreateObject("Go");
  auto& t = go.AddComponent<Thrower>();
  go.AddComponent<Probe>("after");
  Frames(2);
  EXPECT_EQ(t.updates, 2);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "after.Update"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "update broke"), 2);
}

TEST_F(SceneLifecycle, FindObjectsOfTypeListsActiveObjectsInSceneOrder) {
  auto& a = scene->CreateObject("A");
  auto& b = scene->CreateObject("B");
  auto& a1 = scene->CreateObject("A1", &a.GetTransform());
  auto& off = scene->CreateObject("Off", &b.GetTransform());
  auto* pb = &b.AddComponent<Probe>("b");
  auto* pa1 = &a1.AddComponent<Probe>("a1");
  auto* pa = &a.AddComponent<Probe>("a");
  off.AddComponent<Probe>("off");
  off.SetActive(false);
  EXPECT_EQ(scene->FindObjectsOfType<Probe>(), (std::vector<Probe*>{pa, pa1, pb}));
  EXPECT_EQ(scene->Find("A/A1"), &a1);
}

TEST_F(SceneLifecycle, SetParentKeepsWorldPlacementWhenAsked) {
  auto& parent = scene->CreateObject("P");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale(2.0f);
  auto& child = scene->CreateObject("C");
  child.GetTransform().SetPosition({10, 0, 2});
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  EXPECT_NEAR(glm::distance(child.GetTransform().Position(), vec3(10, 0, 2)), 0, 1e-5);
  EXPECT_NEAR(child.GetTransform().LossyScale().x, 1, 1e-5);
  auto& other = scene->CreateObject("O");
  other.GetTransform().SetLocalPosition({0, 0, 1});
  other.GetTransform().SetParent(&parent.GetTransform(), false);
  // Local (0,0,1) turned 90 degrees about y and scaled by 2 lands at +x 2.
  EXPECT_NEAR(glm::distance(other.GetTransform().Position(), vec3(12, 0, 0)), 0, 1e-5);
  EXPECT_THROW(parent.GetTransform().SetParent(&other.GetTransform()), Error);
}

// The scene being run is the newest one still there, whatever order scenes go in: a scene
// replaced while a newer one runs must not come back as the current one after it is gone.
TEST(SceneChain, TheCurrentSceneIsTheNewestOneStillThere) {
  Scene first;
  auto middle = std::make_unique<Scene>();
  auto newest = std::make_unique<Scene>();
  EXPECT_EQ(Scene::Current(), newest.get());
  middle.reset();
  EXPECT_EQ(Scene::Current(), newest.get());
  newest.reset();
  EXPECT_EQ(Scene::Current(), &first);
}

namespace {
// Sets another component's driven flag from its own Update.
struct Driver : Component {
  Component* target = nullptr;
  bool driven = false;
  void Update() override {
    g_calls.push_back("driver.Update");
    if (target) target->SetDrivenElsewhere(driven);
    target = nullptr;
  }
};
}  // namespace

// A component driven elsewhere gets no Update from the scene, whatever happens to it or its
// object, and everything else about its life goes on; undriven again, it takes the turn it would
// have had (a component made live again goes behind the ones already live).
TEST_F(SceneLifecycle, ADrivenComponentGetsNoUpdateUntilItIsUndriven) {
  using Act = std::function<void(GameObject & go, Probe & p, GameObject & other)>;
  struct Case {
    const char* name;
    Act act;
    bool destroyed;
    bool madeLiveAgain;
  };
  const Case cases[] = {
      {"left alone", [](GameObject&, Probe&, GameObject&) {}, false, false},
      {"disabled and enabled",
       [](GameObject&, Probe& p, GameObject&) {
         p.SetEnabled(false);
         p.SetEnabled(true);
       },
       false, true},
      {"object switched off and on, as a pool does",
       [](GameObject& go, Probe&, GameObject&) {
         go.SetActive(false);
         go.SetActive(true);
       },
       false, true},
      {"moved to another parent",
       [](GameObject& go, Probe&, GameObject& other) { go.GetTransform().SetParent(&other.GetTransform()); }, false,
       false},
      {"destroyed", [this](GameObject& go, Probe&, GameObject&) { scene->Destroy(go); }, true, false},
  };
  const auto count = [](const char* call) { return std::count(g_calls.begin(), g_calls.end(), call); };
  for (const Case& c : cases) {
    for (const bool driven : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (driven ? ", driven" : ", undriven"));
      g_calls.clear();
      auto& go = scene->CreateObject("Go");
      auto& other = scene->CreateObject("Other");
      auto& p = go.AddComponent<Probe>("p");
      p.SetDrivenElsewhere(driven);
      other.AddComponent<Probe>("q");
      Frames(1);
      c.act(go, p, other);
      Frames(2);
      EXPECT_EQ(count("p.Start"), 1);
      EXPECT_EQ(count("p.Update"), driven ? 0 : c.destroyed ? 2 : 3);
      EXPECT_EQ(count("p.LateUpdate"), c.destroyed ? 2 : 3);
      EXPECT_EQ(count("p.OnDisable"), c.madeLiveAgain || c.destroyed ? 1 : 0);
      if (!c.destroyed) {
        p.SetDrivenElsewhere(false);
        g_calls.clear();
        Frames(1);
        const std::vector<std::string> first{"p.Update", "q.Update"};
        const std::vector<std::string> second{"q.Update", "p.Update"};
        EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 2), c.madeLiveAgain ? second : first);
        EXPECT_EQ(p.DrivenElsewhere(), false);
        scene->Destroy(go);
      }
      scene->Destroy(other);
      Frames(1);
    }
  }
}

// Driving or undriving a component in the middle of a frame's Update step: one later in the
// step than the caller is skipped or run in this same frame, one earlier waits for the next.
TEST_F(SceneLifecycle, DrivingChangedDuringTheUpdateStepKeepsEveryoneInTurn) {
  auto& go = scene->CreateObject("Go");
  auto& early = go.AddComponent<Probe>("early");
  auto& driver = go.AddComponent<Driver>();
  auto& late = go.AddComponent<Probe>("late");
  early.SetDrivenElsewhere(true);
  late.SetDrivenElsewhere(true);
  Frames(1);
  struct Step {
    Probe* target;
    bool driven;
    std::vector<std::string> thisFrame, nextFrame;
  };
  const std::vector<Step> steps{
      {&late, false, {"driver.Update", "late.Update"}, {"driver.Update", "late.Update"}},
      {&early, false, {"driver.Update", "late.Update"}, {"early.Update", "driver.Update", "late.Update"}},
      {&late, true, {"early.Update", "driver.Update"}, {"early.Update", "driver.Update"}},
      {&early, true, {"early.Update", "driver.Update"}, {"driver.Update"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.target->tag + (s.driven ? " driven" : " undriven"));
    driver.target = s.target;
    driver.driven = s.driven;
    for (const auto* expected : {&s.thisFrame, &s.nextFrame}) {
      g_calls.clear();
      Frames(1);
      std::erase_if(g_calls, [](const std::string& call) { return !call.ends_with(".Update"); });
      EXPECT_EQ(g_calls, *expected);
    }
  }
}

// Running() follows the scene's own view of a component: live and past its Start, whatever turns
// it off, and again at once when it comes back, without a second Start.
TEST_F(SceneLifecycle, RunningMeansLiveAndStarted) {
  auto& parent = scene->CreateObject("Parent");
  auto& go = scene->CreateObject("Go", &parent.GetTransform());
  auto& p = go.AddComponent<Probe>("p");
  EXPECT_FALSE(p.Running());  // live, but its Start waits for the frame
  Frames(1);
  EXPECT_TRUE(p.Running());
  struct Case {
    const char* name;
    std::function<void()> off, on;
  };
  const Case cases[] = {
      {"disabled", [&] { p.SetEnabled(false); }, [&] { p.SetEnabled(true); }},
      {"object off", [&] { go.SetActive(false); }, [&] { go.SetActive(true); }},
      {"parent off", [&] { parent.SetActive(false); }, [&] { parent.SetActive(true); }},
      {"driven elsewhere (still running)", [&] { p.SetDrivenElsewhere(true); }, [&] { p.SetDrivenElsewhere(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.off();
    EXPECT_EQ(p.Running(), p.DrivenElsewhere());
    c.on();
    EXPECT_TRUE(p.Running());
  }
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "p.Start"), 1);
}
