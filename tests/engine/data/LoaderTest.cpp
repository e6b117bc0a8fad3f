/*
 * Tests how JSON files in an assets folder become templates, data assets and scenes, and which
 * error lines a faulty file leaves in the log. The fixture registers a few small types, a test
 * writes its files, and a template is spawned or a scene loaded; the results are then looked up by
 * path and the captured error text is compared. The global registry, the captured log and the list
 * of awakened names are shared by the helpers, so the constructor empties the list, and a test
 * clears the log before a step whose messages it checks alone. A file must be written before its
 * path is first loaded, because both a loaded asset and a failed one are remembered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "tests/engine/data/AssetFolder.h"

using namespace engine;
using namespace engine::data;

namespace {

// The fixture registers the JSON names with the numbers 0 and 1, so the order here has to match: a
// file's "Multiply" is 1 and must land on the second enumerator.
enum class Operation { Add, Multiply };

class Portal : public Component {
 public:
  Operation op = Operation::Add;
  // Registered as optional, so a file may leave it out.
  int value = 0;
};

// Its non-zero defaults let a test tell a field that kept its default from one that was zeroed.
class Tuning : public Asset {
 public:
  int count = 3;
  float speed = 1;
};

// Names in the order the probes woke. It lies outside the fixture because Awake runs on components
// the loader creates, which know nothing of the test.
std::vector<std::string> awakened;

// Notes what its references show when it wakes.
class Probe : public Component {
 public:
  // A file gives this as a path. An object at that path is not enough: it must also carry a
  // Portal, or the object holding the probe is refused.
  Ref<Portal> portal;
  Ref<GameObject> other;
  Tuning* tuning = nullptr;
  // Stays at -1 if the reference was empty in Awake, which sets it apart from a portal that was
  // seen with its default value of 0.
  int portalValueInAwake = -1;
  std::string otherInAwake;

  // Copies the values at this moment instead of leaving the test to follow the references later,
  // when a reference bound too late would look just as good.
  void Awake() override {
    awakened.push_back(GetGameObject().Name());
    if (portal) portalValueInAwake = portal->value;
    if (other) otherInAwake = other->Name();
  }
};

// A list of levels, each a template and a tuning asset.
struct Entry {
  // Points at the shared template: it equals what LoadTemplate returns for the same path.
  const Prefab* level = nullptr;
  Tuning* tuning = nullptr;
};

// Gives the tests a list of records whose elements name files, where a bad element and a bad
// object are treated differently.
class Playlist : public Component {
 public:
  std::vector<Entry> entries;
};

class Loader : public testing_support::AssetFolder {
 protected:
  // GoogleTest builds a new fixture for each test, so the same names are registered with the
  // global registry again every time.
  Loader() {
    Registry& r = Registry::Global();
    r.Enum<Operation>("Operation", {{"Add", 0}, {"Multiply", 1}});
    r.Component<Portal>("Portal", [](TypeBuilder<Portal>& b) {
      // The JSON key differs from the member's name, and error messages quote the key. Without it
      // a component is refused with "missing required value"; an override may omit it, since the
      // template has already set it.
      b.Field("OperationType", &Portal::op, {.required = true});
      b.Field("Value", &Portal::value);
    });
    r.Asset<Tuning>("Tuning", [](TypeBuilder<Tuning>& b) {
      b.Field("count", &Tuning::count);
      b.Field("speed", &Tuning::speed);
    });
    r.Component<Probe>("Probe", [](TypeBuilder<Probe>& b) {
      b.Field("portal", &Probe::portal);
      b.Field("other", &Probe::other);
      b.Field("tuning", &Probe::tuning);
    });
    r.Record<Entry>("Entry", [](TypeBuilder<Entry>& b) {
      b.Field("level", &Entry::level);
      b.Field("tuning", &Entry::tuning);
    });
    r.Component<Playlist>("Playlist", [](TypeBuilder<Playlist>& b) { b.Field("entries", &Playlist::entries); });
    awakened.clear();
    // Many tests nest this part and count on its values, Add and 1, wherever nothing overrides
    // them.
    Write("parts/Gate.json", R"({"name": "Gate", "components": [{"type": "Portal", "OperationType": "Add", "Value": 1}]})");
  }

  // Loads and instantiates in one step. It returns a reference, so it has no null to give back and
  // throws on failure; the expectation before that records the path, as ASSERT_NE cannot be used
  // in a function that returns a value.
  GameObject& Spawn(std::string_view path) {
    const Template* t = Assets::LoadTemplate(path);
    EXPECT_NE(t, nullptr) << path;
    GameObject* go = t ? scene->Instantiate(*t) : nullptr;
    if (!go) throw Error("cannot spawn " + std::string(path));
    return *go;
  }
  // The path starts below root and leaves out root's own name. Null means either that no object is
  // there or that it has no Portal.
  static Portal* PortalAt(GameObject& root, std::string_view path) {
    Transform* t = root.GetTransform().Find(path);
    return t ? t->GetGameObject().GetComponent<Portal>() : nullptr;
  }
  // Keeps the order of the log and drops the other levels, so a warning or note does not upset a
  // comparison with the full list of errors.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& line : log.Lines())
      if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
  }

  // Members are built before the constructor's body runs, so errors from the registration are
  // captured too and stay until a test clears the log.
  LogCapture log;
};

// Each case is placed as the second child beside a sound one. The level must still load, with the
// sound child present, the broken one gone and exactly one error line.
TEST_F(Loader, ABrokenObjectIsLeftOutWithOneMessageNamingFilePointerAndFault) {
  struct Case {
    const char* broken;  // the second child of the level
    const char* message;
  };
  // The messages locate the fault with a JSON pointer, where a slash inside a key is written ~1,
  // so the override key "Left/Gate" becomes Left~1Gate, and an empty key leaves two slashes in a
  // row. For the ranges, 1e300 fits a double but not a float, and 2147483648 is one above the
  // largest 32-bit integer.
  const Case cases[] = {
      {R"({"name": "Broken", "components": [{"type": "Nope"}]})",
       R"(/children/1/components/0/type: unknown component type "Nope")"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "OperationType": "Add", "Valu": 2}]})",
       R"(/children/1/components/0/Valu: Portal has no field "Valu")"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "OperationType": "Add", "Value": "ten"}]})",
       R"(/children/1/components/0/Value: expected an integer, got "ten")"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "OperationType": "Divide"}]})",
       R"(/children/1/components/0/OperationType: expected one of Add, Multiply, got "Divide")"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "Value": 2}]})",
       R"(/children/1/components/0/OperationType: missing required value)"},
      {R"({"name": "Broken", "components": [{"type": "Probe", "other": "Nowhere/Else"}]})",
       R"(/children/1/components/0/other: no object at "Nowhere/Else")"},
      {R"({"name": "Broken", "components": [{"type": "Probe", "portal": "Good"}]})",
       R"(/children/1/components/0/portal: no Portal on "Good")"},
      {R"({"name": "Broken", "components": [{"type": "Probe", "tuning": "../outside.json"}]})",
       R"(/children/1/components/0/tuning: the path "../outside.json" leaves the assets folder)"},
      {R"({"name": "Broken", "components": [{"type": "Probe", "tuning": "data/none.json"}]})",
       R"(/children/1/components/0/tuning: no such file: assets/data/none.json)"},
      {R"({"name": "Broken", "position": [1, 2]})", R"(/children/1/position: expected an array of 3 numbers, got [1,2])"},
      {R"({"name": "Broken", "colour": "red"})",
       R"(/children/1/colour: unknown key, expected one of name, active, position, rotation, scale, components, children)"},
      {R"({"position": [0, 0, 0]})", R"(/children/1/name: missing required value)"},
      {R"({"template": "parts/none.json", "name": "Broken"})",
       R"(/children/1/template: no such file: assets/parts/none.json)"},
      {R"({"template": "parts/Gate.json", "name": "Broken", "overrides": {"": {"Probe": {}}}})",
       R"(/children/1/overrides//Probe: "" has no Probe component)"},
      {R"({"template": "parts/Gate.json", "name": "Broken", "overrides": {"Left/Gate": {"Portal": {}}}})",
       R"(/children/1/overrides/Left~1Gate: no object at "Left/Gate" in the template)"},
      {R"({"template": "parts/Gate.json", "name": "Broken", "overrides": {".": {"Portal": {"Value": 1.5}}}})",
       R"(/children/1/overrides/./Portal/Value: expected an integer, got 1.5)"},
      {R"({"name": "Keeps", "children": [{"name": "Broken", "components": [{"type": "Nope"}]}]})",
       R"(/children/1/children/0/components/0/type: unknown component type "Nope")"},
      {R"({"name": "Broken", "position": [0, 1e300, 0]})",
       R"(/children/1/position/1: 1e+300 is out of range: a number here lies within -3.4e+38 and 3.4e+38)"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "OperationType": "Add", "Value": -1e300}]})",
       R"(/children/1/components/0/Value: -1e+300 is out of range: a 32-bit integer lies within -2147483648 and 2147483647)"},
      {R"({"name": "Broken", "components": [{"type": "Portal", "OperationType": "Add", "Value": 2147483648}]})",
       R"(/children/1/components/0/Value: 2147483648 is out of range: a 32-bit integer lies within -2147483648 and 2147483647)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken);
    // A new name for each case, Case0, Case1 and so on, because a path loaded before would give
    // the earlier template again.
    const std::string file = "levels/Case" + std::to_string(n++) + ".json";
    Write(file, std::string(R"({"name": "Level", "children": [{"name": "Good"}, )") + c.broken + "]}");
    // Drops the lines of the case before, so that the comparison below also proves there is no
    // second message.
    log.Clear();
    GameObject& level = Spawn(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{"assets/" + file + ": " + c.message});
    EXPECT_NE(level.GetTransform().Find("Good"), nullptr);
    EXPECT_EQ(level.GetTransform().Find("Broken"), nullptr);
    // Covers the case with the fault one level further down, where the broken object is a child of
    // "Keeps" and the lookup above would not reach it.
    EXPECT_EQ(level.GetTransform().Find("Keeps/Broken"), nullptr);
  }
}

// Here the fault concerns the file itself or its root object, so nothing is left to keep and the
// load returns null.
TEST_F(Loader, AFileThatCannotBeUsedGivesNullAndOneMessage) {
  // The second line has two spaces, ten characters for the quoted key, a colon, a space and the
  // bracket, which puts the stray brace at column 16 as the message says.
  Write("levels/Malformed.json", "{\"name\": \"Level\",\n  \"children\": [}");
  Write("levels/NoRoot.json", R"({"name": "Level", "components": [{"type": "Nope"}]})");
  // 1e400 is beyond a double, so the parser itself gives up; 1e300 in the other tests parses and
  // is refused later by the range check of the field.
  Write("levels/Overflow.json", R"({"name": "Level", "position": [1e400, 0, 0]})");
  // A link may be created before its target exists. The target is written next, so the refusal
  // cannot be put down to a missing file.
  std::filesystem::create_symlink(root / "outside.json", root / "assets/levels/Link.json");
  std::ofstream(root / "outside.json") << R"({"name": "Outside"})";
  struct Case {
    const char* path;
    const char* message;
  };
  // Faults found before the JSON is read name the path without a pointer. The path appears as the
  // caller wrote it, so "../outside.json" is shown as assets/../outside.json.
  const Case cases[] = {
      {"levels/Malformed.json",
       "assets/levels/Malformed.json: malformed JSON at line 2, column 16: syntax error while parsing value - "
       "unexpected '}'; expected '[', '{', or a literal"},
      {"levels/NoRoot.json", R"(assets/levels/NoRoot.json: /components/0/type: unknown component type "Nope")"},
      // A number beyond a double is not a parse error to the JSON library, and has no position.
      {"levels/Overflow.json", "assets/levels/Overflow.json: malformed JSON: number overflow parsing '1e400'"},
      {"levels/None.json", "assets/levels/None.json: no such file"},
      {"../outside.json", "assets/../outside.json: the path leaves the assets folder"},
      {"levels/Link.json", "assets/levels/Link.json: the path leaves the assets folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.Clear();
    EXPECT_EQ(Assets::LoadTemplate(c.path), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
  }
  // Repeats two loads that failed above. They still give null but log nothing, since the failure
  // is remembered for the path.
  log.Clear();
  EXPECT_EQ(Assets::LoadTemplate("levels/Malformed.json"), nullptr);
  EXPECT_EQ(Assets::LoadTemplate("levels/None.json"), nullptr);
  EXPECT_TRUE(Errors().empty());  // a file's faults are reported once
}

// A data asset is treated more mildly than an object in a template: a wrong field is reported and
// skipped, and the asset is still usable.
TEST_F(Loader, ADataAssetKeepsTheDefaultOfABrokenField) {
  Write("data/Far.json", R"({"type": "Tuning", "speed": 1e300})");
  // The file is loaded here and again on the next line, yet one message is expected, because the
  // second call finds the asset already loaded.
  ASSERT_NE(Assets::Load<Tuning>("data/Far.json"), nullptr);
  EXPECT_EQ(Assets::Load<Tuning>("data/Far.json")->speed, 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"assets/data/Far.json: /speed: 1e+300 is out of range: a number here "
                                               "lies within -3.4e+38 and 3.4e+38"});
  log.Clear();
  // The bad field comes first, so a speed of 2 shows that reading goes on after a fault.
  Write("data/Tuning.json", R"({"type": "Tuning", "count": "many", "speed": 2})");
  const Tuning* tuning = Assets::Load<Tuning>("data/Tuning.json");
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->count, 3);
  EXPECT_EQ(tuning->speed, 2);
  // The path is kept relative to the assets folder, without the "assets/" that messages put before
  // it.
  EXPECT_EQ(tuning->AssetPath(), "data/Tuning.json");
  EXPECT_EQ(Errors(), std::vector<std::string>{R"(assets/data/Tuning.json: /count: expected an integer, got "many")"});
  // The two spellings resolve to the same file, so both must give the same pointer.
  EXPECT_EQ(Assets::Load<Tuning>("data/./Tuning.json"), tuning);  // loaded once, shared
}

// References have to be bound for the whole tree before the first Awake runs. Waking each object
// as it is built would leave the root's probe without its portal.
TEST_F(Loader, ComponentsSeeTheirConfiguredReferencesInAwake) {
  Write("data/Tuning.json", R"({"type": "Tuning", "count": 7})");
  // The probe sits on the root and refers to a grandchild, which is built later; the path "."
  // names the root itself.
  Write("levels/Level.json", R"({"name": "Level",
    "components": [{"type": "Probe", "portal": "Late/Gate", "other": ".", "tuning": "data/Tuning.json"}],
    "children": [{"name": "Late", "children": [
      {"name": "Gate", "components": [{"type": "Portal", "OperationType": "Multiply", "Value": 4}]}]}]})");
  GameObject& level = Spawn("levels/Level.json");
  auto* probe = level.GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->portalValueInAwake, 4);  // the root wakes before the object it refers to
  EXPECT_EQ(probe->otherInAwake, "Level");
  EXPECT_EQ(probe->portal.Get(), PortalAt(level, "Late/Gate"));
  ASSERT_NE(probe->tuning, nullptr);
  EXPECT_EQ(probe->tuning->count, 7);
  EXPECT_EQ(PortalAt(level, "Late/Gate")->op, Operation::Multiply);
  EXPECT_TRUE(Errors().empty());
}

// A path in a file is read from the root of that same file, even when the file is nested in
// another. The probes here check both scopes on one object.
TEST_F(Loader, NestedTemplatesTakeOverridesAndAreReachedByPath) {
  // This probe's path knows nothing of the level that will hold the pair, or of the name given to
  // it there.
  Write("parts/GatePair.json", R"({"name": "GatePair",
    "components": [{"type": "Probe", "portal": "Right/Gate"}],
    "children": [{"name": "Left", "position": [-2, 0, 0], "children": [{"template": "parts/Gate.json"}]},
                 {"name": "Right", "position": [2, 0, 0], "children": [{"template": "parts/Gate.json"}]}]})");
  // The instance renames and moves the nested root, adds a second probe and changes parts by path.
  // An override touches just the fields it lists, so disabling the right portal leaves its
  // operation and value alone.
  Write("levels/Level.json", R"({"name": "Level", "children": [
    {"template": "parts/GatePair.json", "name": "Gates1", "position": [0, 0, 10],
     "components": [{"type": "Probe", "portal": "Gates1/Left/Gate"}],
     "overrides": {"Left/Gate": {"Portal": {"OperationType": "Multiply", "Value": 2}},
                   "Right/Gate": {"Portal": {"enabled": false}}}},
    {"name": "Reader", "components": [{"type": "Probe", "portal": "Gates1/Right/Gate"}]}]})");
  GameObject& level = Spawn("levels/Level.json");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  Portal* left = PortalAt(level, "Gates1/Left/Gate");
  Portal* right = PortalAt(level, "Gates1/Right/Gate");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->op, Operation::Multiply);
  EXPECT_EQ(left->value, 2);
  EXPECT_EQ(right->op, Operation::Add);  // the template's values where nothing overrides them
  EXPECT_EQ(right->value, 1);
  EXPECT_FALSE(right->Enabled());
  // The level puts the pair at (0, 0, 10) and the pair puts its right side at (2, 0, 0); the gate
  // adds no offset, which makes (2, 0, 10).
  EXPECT_EQ(right->GetTransform().Position(), vec3(2, 0, 10));

  GameObject& gates = level.GetTransform().Find("Gates1")->GetGameObject();
  const auto probes = gates.GetComponents<Probe>();
  // The template's own component comes first and the one added by the level second, which the two
  // indexes below depend on.
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->portal.Get(), right);  // a path of the nested file, from its own root
  EXPECT_EQ(probes[1]->portal.Get(), left);   // a path of the level file
  EXPECT_EQ(level.GetTransform().Find("Reader")->GetGameObject().GetComponent<Probe>()->portal.Get(), right);

  // The template itself is untouched by the overrides of its instances.
  GameObject& pair = Spawn("parts/GatePair.json");
  // The level's instance had 2 here, while a fresh instance of the same template gets the part's
  // 1.
  EXPECT_EQ(PortalAt(pair, "Left/Gate")->value, 1);
  // The level's name "Gates1" belonged to its instance as well.
  EXPECT_EQ(Assets::LoadTemplate("parts/GatePair.json")->Name(), "GatePair");
}

// Instances share the template but no objects, and a reference inside a copy must point into that
// copy.
TEST_F(Loader, EveryCopyOfATemplateIsIndependent) {
  Write("parts/Pair.json", R"({"name": "Pair",
    "components": [{"type": "Probe", "portal": "Gate"}],
    "children": [{"template": "parts/Gate.json"}]})");
  GameObject& first = Spawn("parts/Pair.json");
  GameObject& second = Spawn("parts/Pair.json");
  Portal* firstGate = PortalAt(first, "Gate");
  Portal* secondGate = PortalAt(second, "Gate");
  ASSERT_TRUE(firstGate && secondGate);
  EXPECT_NE(firstGate, secondGate);
  EXPECT_EQ(first.GetComponent<Probe>()->portal.Get(), firstGate);
  EXPECT_EQ(second.GetComponent<Probe>()->portal.Get(), secondGate);
  // Changes one copy and reads the other, which would show 9 if the two shared state.
  firstGate->value = 9;
  EXPECT_EQ(secondGate->value, 1);
  // Once the first copy is gone, the second one's reference must still lead to its own gate.
  scene->Destroy(first);
  Frames(1);
  EXPECT_EQ(second.GetComponent<Probe>()->portal.Get(), secondGate);
}

// Comparing the text of a path is not enough, since a link inside the folder may lead out of it.
// Both a linked file and a file below a linked folder must be refused.
TEST_F(Loader, APathLeavingTheFolderIsRefusedAlsoThroughALink) {
  std::ofstream(root / "outside.json") << "{}";
  std::filesystem::create_directories(root / "elsewhere");
  std::filesystem::create_symlink(root / "outside.json", root / "assets/link.json");
  std::filesystem::create_directory_symlink(root / "elsewhere", root / "assets/linked");
  std::ofstream(root / "elsewhere/file.json") << "{}";
  // In the second path the first step up returns to the assets folder and the next one leaves it.
  // The third is absolute and so does not start from the folder at all.
  for (const char* path : {"../outside.json", "data/../../outside.json", "/etc/passwd", "link.json",
                           "linked/file.json"}) {
    std::string why;
    EXPECT_EQ(Assets::Resolve(path, &why), std::nullopt) << path;
    EXPECT_EQ(why, "the path \"" + std::string(path) + "\" leaves the assets folder");
  }
  // An empty path names no file and is refused too.
  EXPECT_EQ(Assets::Resolve(""), std::nullopt);
  // Steps upward are accepted as long as the result stays inside, and they are gone from the path
  // returned.
  EXPECT_EQ(Assets::Resolve("parts/../parts/Gate.json"), root / "assets/parts/Gate.json");

  // A second folder is searched for what the first lacks, with the same guard.
  std::filesystem::create_directories(root / "generated/parts");
  // The same name exists in both folders, to show which of them wins.
  std::ofstream(root / "generated/parts/Gate.json") << "{}";
  std::ofstream(root / "generated/Sound.wav") << "";
  std::filesystem::create_symlink(root / "outside.json", root / "generated/out.json");
  Assets::AddSearchRoot(root / "generated");
  // The first folder has its own copy, so the one in the added folder is hidden.
  EXPECT_EQ(Assets::Resolve("parts/Gate.json"), root / "assets/parts/Gate.json");
  EXPECT_EQ(Assets::Resolve("Sound.wav"), root / "generated/Sound.wav");
  // The link in the second folder leads out of both, so it counts as refused and not as missing.
  EXPECT_EQ(Assets::Resolve("out.json"), std::nullopt);
  // A file found in neither folder still resolves, to its place in the first folder. Resolving
  // does not promise that the file exists.
  EXPECT_EQ(Assets::Resolve("none.wav"), root / "assets/none.wav");
}

// A holds B and B holds A again. The reference that closes the circle is dropped as one broken
// child, and everything before it stays.
TEST_F(Loader, ATemplateCycleIsCutWhereItCloses) {
  Write("cycle/A.json", R"({"name": "A", "children": [{"name": "Kept"}, {"template": "cycle/B.json"}]})");
  Write("cycle/B.json", R"({"name": "B", "children": [{"template": "cycle/A.json"}]})");
  GameObject& a = Spawn("cycle/A.json");
  EXPECT_EQ(Errors(), std::vector<std::string>{"assets/cycle/B.json: /children/0/template: template cycle: "
                                               "assets/cycle/A.json -> assets/cycle/B.json -> assets/cycle/A.json"});
  EXPECT_NE(a.GetTransform().Find("Kept"), nullptr);
  ASSERT_NE(a.GetTransform().Find("B"), nullptr);
  // Its one child was the reference back to A.
  EXPECT_EQ(a.GetTransform().Find("B")->ChildCount(), 0);

  // Here the root itself is the reference that closes the circle, so no object remains and the
  // load gives null.
  Write("cycle/Self.json", R"({"template": "cycle/Self.json"})");
  log.Clear();
  EXPECT_EQ(Assets::LoadTemplate("cycle/Self.json"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{"assets/cycle/Self.json: /template: template cycle: "
                                               "assets/cycle/Self.json -> assets/cycle/Self.json"});
}

// All root objects are built and their references bound before any of them wakes, and a broken one
// does not stop the others.
TEST_F(Loader, TheSceneFileWakesItsRootsInOrderAndLeavesABrokenOneOut) {
  // "First" refers to a child of a later object, and "Third" refers to the object that is left
  // out.
  Write("scene.json", R"({"sky": {"top": "#3366FF"}, "objects": [
    {"name": "First", "components": [{"type": "Probe", "other": "Third/Child"}]},
    {"name": "Broken", "components": [{"type": "Nope"}]},
    {"name": "Third", "active": true, "components": [{"type": "Probe", "other": "Broken"}],
     "children": [{"name": "Child", "active": false, "components": [{"type": "Probe"}]}]}]})");
  ASSERT_TRUE(LoadScene(*scene, "scene.json"));
  // The reference to the object left out adds no message of its own, so one fault in the file
  // gives one line.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{R"(assets/scene.json: /objects/1/components/0/type: unknown component type "Nope")"});
  EXPECT_EQ(awakened, (std::vector<std::string>{"First", "Third"}));  // the inactive child sleeps
  EXPECT_EQ(scene->Find("First")->GetComponent<Probe>()->otherInAwake, "Child");
  EXPECT_EQ(scene->Find("Broken"), nullptr);
  // The reference is empty, yet the object holding it stays. A path that matches nothing in the
  // file would instead be a fault of that object, as the broken-object cases show.
  EXPECT_FALSE(scene->Find("Third")->GetComponent<Probe>()->other);  // its target was left out
  EXPECT_FALSE(scene->Find("Third/Child")->ActiveSelf());
  const SceneFile& file = scene->Service<SceneFile>();
  EXPECT_EQ(file.FileName(), "assets/scene.json");
  // The settings are the keys of the file without "objects", which the loader has used up.
  EXPECT_EQ(file.Settings(), nlohmann::json::parse(R"({"sky": {"top": "#3366FF"}})"));

  log.Clear();
  // An object in place of the array fails the load as a whole. The name given by the caller stands
  // in messages as it is, with no folder before it.
  EXPECT_FALSE(LoadSceneFromJson(*scene, nlohmann::json::parse(R"({"objects": {}})"), "inline.json"));
  EXPECT_EQ(Errors(), std::vector<std::string>{"inline.json: /objects: expected an array of objects, got {}"});
}

// The modules read the scene's other keys through the file: a path is a string or a fault of the
// file, quoted only by its start; a record setting changes only the fields it gives, and one
// wrong field changes none.
TEST_F(Loader, SceneSettingsAreReadAsPathsAndRecords) {
  struct Pace {
    int count = 3;
    float speed = 1;
  };
  Registry::Global().Record<Pace>("Pace", [](TypeBuilder<Pace>& b) {
    b.Field("count", &Pace::count);
    b.Field("speed", &Pace::speed);
  });
  // Builds [0,1,...,49], which is 141 characters long. The expected message quotes 57 of them, up
  // to "21,", and adds three dots, 60 in all.
  std::string longList = "[0";
  for (int i = 1; i < 50; ++i) longList += "," + std::to_string(i);
  longList += "]";
  ASSERT_TRUE(LoadSceneFromText(*scene, R"({"objects": [], "sky": "materials/Sky.json", "fog": 5, "layers": )" +
                                            longList + R"(, "pace": {"speed": 2.5}, "broken": {"count": 1, "speed": "x"}})",
                                "inline.json"));
  const SceneFile& file = scene->Service<SceneFile>();
  struct PathCase {
    const char* key;
    // Empty both for a key that is absent and for one of the wrong kind; the expected errors tell
    // the two apart, as an absent key logs nothing.
    std::optional<std::string> path;
    std::vector<std::string> errors;
  } paths[] = {
      {"sky", "materials/Sky.json", {}},
      {"none", std::nullopt, {}},
      {"fog", std::nullopt, {"inline.json: /fog: expected a path, got 5"}},
      {"layers", std::nullopt, {"inline.json: /layers: expected a path, got [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,..."}},
  };
  for (const PathCase& c : paths) {
    log.Clear();
    EXPECT_EQ(file.PathSetting(c.key, "a path"), c.path) << c.key;
    EXPECT_EQ(Errors(), c.errors) << c.key;
  }

  log.Clear();
  // The 7 is neither the default of 3 nor in the file, so it shows that a field missing from the
  // record is left as the caller had it.
  Pace pace{7, 0};
  file.ReadRecord("pace", pace);
  EXPECT_EQ(pace.count, 7);
  EXPECT_EQ(pace.speed, 2.5f);
  // The record has a good count of 1 beside a bad speed. The count stays 7, so the fields cannot
  // have been written one by one as they were read.
  file.ReadRecord("broken", pace);
  EXPECT_EQ(pace.count, 7);
  EXPECT_EQ(Errors(), std::vector<std::string>{"inline.json: /broken/speed: expected a number, got \"x\""});
}

// A list element that names an unusable file costs only that element; a wrong value of the list's
// own file still leaves the whole object out.
TEST_F(Loader, AnUnusableFileInAListLeavesOnlyItsElementOut) {
  // A number as the name makes the root faulty, so this file exists but yields no template.
  Write("levels/Bad.json", R"({"name": 12})");
  Write("data/Tuning.json", R"({"type": "Tuning"})");
  // Of the six elements, the first and the last are sound. The second object's 12 is not a path at
  // all, which is a fault of the scene file and costs the whole object.
  Write("scene.json", R"({"objects": [
    {"name": "Kept", "components": [{"type": "Playlist", "entries": [
      {"level": "parts/Gate.json"}, {"level": "levels/Bad.json"}, {"level": "levels/None.json"},
      {"level": "parts/Gate.json", "tuning": "data/None.json"}, {"level": "../outside.json"},
      {"level": "parts/Gate.json", "tuning": "data/Tuning.json"}]}]},
    {"name": "Broken", "components": [{"type": "Playlist", "entries": [{"level": "parts/Gate.json"}, {"level": 12}]}]}]})");
  ASSERT_TRUE(LoadScene(*scene, "scene.json"));
  // A dropped element gives two lines, the cause with its field and then the element's index. The
  // bad level file reports its own fault before either.
  const std::string at = "assets/scene.json: /objects/0/components/0/entries/";
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "assets/levels/Bad.json: /name: expected a string, got 12",
                          at + "1/level: assets/levels/Bad.json holds no usable template",
                          at + "1: left out of the list",
                          at + "2/level: no such file: assets/levels/None.json",
                          at + "2: left out of the list",
                          at + "3/tuning: no such file: assets/data/None.json",
                          at + "3: left out of the list",
                          at + "4/level: the path \"../outside.json\" leaves the assets folder",
                          at + "4: left out of the list",
                          "assets/scene.json: /objects/1/components/0/entries/1/level: expected a string, got 12",
                      }));
  ASSERT_NE(scene->Find("Kept"), nullptr);
  const auto& entries = scene->Find("Kept")->GetComponent<Playlist>()->entries;
  // The elements left move together, so index 1 below is the one that stood at 5 in the file.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, Assets::LoadTemplate("parts/Gate.json"));
  EXPECT_EQ(entries[1].tuning, Assets::Load<Tuning>("data/Tuning.json"));
  EXPECT_EQ(scene->Find("Broken"), nullptr);
}

}  // namespace

namespace {

// Gives a JSON array of count probes, with a comma before each but the first; a count of 0 gives
// "[]".
std::string Components(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"type": "Probe"})";
  return "[" + list + "]";
}

}  // namespace

// Files made to take the memory, the stack or the frame are refused with one message each; as
// with any broken object, a template holding a refused one keeps the rest.
TEST_F(Loader, FilesBeyondTheLimitsAreRefusedNamingWhy) {
  // The text is well formed, so the depth alone is the reason for the refusal.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  Write("big/DeepValue.json", R"({"name": "L", "position": )" + deep + "}");
  std::string children;
  // Each round opens an object and an array, two JSON levels, so this reaches far past the limit
  // of 256.
  for (int i = 0; i < 30000; ++i) children += R"({"name": "N", "children": [)";
  children += R"({"name": "Leaf"})";
  for (int i = 0; i < 30000; ++i) children += "]}";
  Write("big/DeepChildren.json", children);
  // One component more than an object may hold.
  Write("big/Components.json", R"({"name": "L", "components": )" + Components(65) + "}");
  // 401 copies of an object of 50 components: one level's colliders all meeting each other.
  Write("big/Fifty.json", R"({"name": "F", "components": )" + Components(50) + "}");
  // 400 copies of 50 components come to exactly 20000, which is allowed. The copy at index 400
  // goes over, and that is the child the message names.
  std::string copies;
  for (int i = 0; i < 401; ++i) copies += std::string(i ? "," : "") + R"({"template": "big/Fifty.json"})";
  Write("big/Crowd.json", R"({"name": "C", "children": [)" + copies + "]}");
  // Each file holds two copies of the one before: the sixteenth holds 2^17 - 1 objects.
  Write("big/T0.json", R"({"name": "T"})");
  // File n expands to 2^(n+1) - 1 objects: T15 to 65535, within the limit of 100000, and T16 to
  // 131071. The first copy of T15 still fits in T16, so the fault is put on its second child.
  for (int i = 1; i <= 20; ++i) {
    const std::string below = "big/T" + std::to_string(i - 1) + ".json";
    Write("big/T" + std::to_string(i) + ".json", R"({"name": "T", "children": [{"template": ")" + below +
                                                     R"("}, {"template": ")" + below + R"("}]})");
  }
  // A chain of templates each holding the next, longer than the stack may follow.
  for (size_t i = 0; i <= Assets::MaxTemplateChain + 1; ++i)
    Write("chain/C" + std::to_string(i) + ".json",
          R"({"name": "C", "children": [{"template": "chain/C)" + std::to_string(i + 1) + R"(.json"}]})");
  // Closes the chain with a real file, so that no error can come from a missing one. C0 to C63 are
  // 64 files, and the step from C63 to the next is refused.
  Write("chain/C" + std::to_string(Assets::MaxTemplateChain + 2) + ".json", R"({"name": "End"})");

  const struct {
    const char* path;
    // True where the refusal happens in a file further down: the files above it lose that child
    // and still load.
    bool loads;
    std::string message;
  } cases[] = {
      {"big/DeepValue.json", false, "assets/big/DeepValue.json: malformed JSON: values nested deeper than 256 levels"},
      {"big/DeepChildren.json", false, "assets/big/DeepChildren.json: malformed JSON: values nested deeper than 256 levels"},
      {"big/Components.json", false,
       "assets/big/Components.json: /components: 65 components on one object, more than the 64 it may hold"},
      {"big/Crowd.json", false, "assets/big/Crowd.json: /children/400: the file expands to more than 20000 "
                                "components (templates: assets/big/Crowd.json -> assets/big/Fifty.json)"},
      {"big/T20.json", true, "assets/big/T16.json: /children/1: the file expands to more than 100000 objects "
                       "(templates: assets/big/T20.json -> assets/big/T19.json -> assets/big/T18.json -> "
                       "assets/big/T17.json -> assets/big/T16.json -> assets/big/T15.json)"},
      {"chain/C0.json", true, "assets/chain/C63.json: /children/0/template: templates inside one another more than 64 "
                        "files deep: assets/chain/C0.json -> "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    log.Clear();
    EXPECT_EQ(Assets::LoadTemplate(c.path) != nullptr, c.loads);
    ASSERT_FALSE(Errors().empty());  // then each use of a refused template says so
    // Compares just the start of the first error, because the files above may add lines of their
    // own and the chain's message lists a long row of names.
    EXPECT_EQ(Errors().front().substr(0, c.message.size()), c.message);
  }
  // This file was refused while T20 was being loaded, and asking for it directly gives null as
  // well.
  EXPECT_EQ(Assets::LoadTemplate("big/T16.json"), nullptr);
  EXPECT_NE(Assets::LoadTemplate("big/T15.json"), nullptr);  // within the limits

  // Objects nested deeper than the JSON reader lets through, from JSON made in memory.
  nlohmann::json nested = {{"name", "Leaf"}};
  // Each round wraps the value so far in a new object. Moving it avoids copying the whole growing
  // tree every time.
  for (int i = 0; i < 10000; ++i) nested = {{"name", "N"}, {"children", nlohmann::json::array({std::move(nested)})}};
  log.Clear();
  // The objects above the depth limit are kept, and the single message shows that the tree is cut
  // at one place.
  EXPECT_NE(TemplateFromJson(nested, "inline.json"), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find(": objects nested deeper than 128 levels"), std::string::npos) << Errors().front();
}
