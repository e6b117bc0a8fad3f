/*
 * Loads physics components from JSON text and checks that the authored values and layer names
 * reach the live objects. One test instantiates a template, reads the fields back and saves them
 * again; the other two load whole scenes whose layer matrix comes from a separate asset file
 * written beforehand. Layer names are turned into numbers through the matrix held by the scene's
 * PhysicsWorld, so replacing that matrix changes what an already loaded collider reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/data/AssetFolder.h"
#include "tests/support/Json.h"

using namespace engine;
using namespace engine::physics;
using testing_support::Json;

namespace {

// Keeps the name of each object whose volume entered this one, in the order the calls came, so a
// test can compare both who was met and in which sequence.
class Hits : public Component {
 public:
  void OnTriggerEnter(Component& other) override { from.push_back(other.GetGameObject().Name()); }
  std::vector<std::string> from;
};

class PhysicsTypesTest : public testing_support::AssetFolder {
 protected:
  // The test framework builds a new fixture for each test, so this registration into the one
  // global registry is repeated whenever several tests run in the same process.
  PhysicsTypesTest() { RegisterTypes(data::Registry::Global()); }
};

TEST_F(PhysicsTypesTest, ATemplateSetsEveryAuthoredField) {
  // These four texts are the expected result of saving. They repeat the values in the template
  // below, so a value changed in one place must be changed in the other too.
  const char* body = R"({"isKinematic": false, "useGravity": false, "velocity": [0, 7, 1], "angularVelocity": [0, 0, 3]})";
  const char* sphere = R"({"center": [0, 0.5, 0], "layer": "Humans", "radius": 0.25})";
  // The template also switches this box off, but "enabled" is absent here: the saved text of a
  // component holds its own fields and not that switch.
  const char* box = R"({"center": [0, 0, 0], "layer": "", "size": [2, 1, 0.5]})";
  const char* capsule = R"({"center": [0, 1, 0], "layer": "Humans", "radius": 0.3, "height": 1.75, "direction": 2})";
  const std::string file = R"({"name": "Human", "components": [
      {"type": "Rigidbody", "isKinematic": false, "useGravity": false, "velocity": [0, 7, 1], "angularVelocity": [0, 0, 3]},
      {"type": "SphereCollider", "center": [0, 0.5, 0], "layer": "Humans", "radius": 0.25},
      {"type": "BoxCollider", "enabled": false, "center": [0, 0, 0], "layer": "", "size": [2, 1, 0.5]},
      {"type": "CapsuleCollider", "center": [0, 1, 0], "layer": "Humans", "radius": 0.3, "height": 1.75, "direction": 2}]})";
  LogCapture log;
  auto t = data::TemplateFromText(file, "Human.json");
  ASSERT_NE(t, nullptr);
  GameObject* human = scene->Instantiate(*t);
  ASSERT_NE(human, nullptr);
  // A field the loader rejects would be logged rather than thrown, so the log is checked as well;
  // the first line is printed on failure, with a guard because the log may be empty.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  const auto& rb = *human->GetComponent<Rigidbody>();
  EXPECT_FALSE(rb.IsKinematic());
  EXPECT_FALSE(rb.UseGravity());
  EXPECT_EQ(rb.Velocity(), vec3(0, 7, 1));
  EXPECT_EQ(rb.AngularVelocity(), vec3(0, 0, 3));
  const auto& s = *human->GetComponent<SphereCollider>();
  EXPECT_EQ(s.Center(), vec3(0, 0.5f, 0));
  EXPECT_EQ(s.LayerName(), "Humans");
  EXPECT_EQ(s.Radius(), 0.25f);
  const auto& b = *human->GetComponent<BoxCollider>();
  EXPECT_EQ(b.Size(), vec3(2, 1, 0.5f));
  EXPECT_FALSE(b.Enabled());
  const auto& c = *human->GetComponent<CapsuleCollider>();
  EXPECT_EQ(c.Height(), 1.75f);
  EXPECT_EQ(c.Direction(), 2);

  const auto& registry = data::Registry::Global();
  // Both sides are parsed before comparing, so spacing in the saved text does not matter, only its
  // content.
  auto saved = [&](const char* type, const engine::Component& comp) {
    return Json::Parse(data::SaveComponentText(*registry.Find(type), comp, &human->GetTransform()));
  };
  EXPECT_EQ(saved("Rigidbody", rb), Json::Parse(body));
  EXPECT_EQ(saved("SphereCollider", s), Json::Parse(sphere));
  EXPECT_EQ(saved("BoxCollider", b), Json::Parse(box));
  EXPECT_EQ(saved("CapsuleCollider", c), Json::Parse(capsule));
}

// The scene file names its layer matrix; volumes authored by layer name meet by it: humans pass
// through each other but enter the gate.
TEST_F(PhysicsTypesTest, TheSceneFilesLayersDecideWhichNamedVolumesMeet) {
  // A layer's number is its position in "names": Default is 0, Humans 1, Gates 2. Each entry in
  // "apart" names two layers that must not meet, and naming one layer twice keeps its volumes from
  // meeting each other.
  Write("physics/Layers.json", R"({"type": "PhysicsLayers", "names": ["Default", "Humans", "Gates"],
                                   "apart": [{"a": "Humans", "b": "Humans"}]})");
  // Only A and B carry a body. The gate has none and can still be entered, because one body in a
  // pair is enough. The ghost names a layer that the matrix does not list.
  const char* file = R"({"physicsLayers": "physics/Layers.json", "objects": [
      {"name": "A", "position": [0, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true},
                                                          {"type": "SphereCollider", "layer": "Humans"}]},
      {"name": "B", "position": [0.5, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true},
                                                            {"type": "SphereCollider", "layer": "Humans"}]},
      {"name": "Gate", "components": [{"type": "BoxCollider", "layer": "Gates", "size": [4, 1, 1]}]},
      {"name": "Ghost", "components": [{"type": "SphereCollider", "layer": "Spirits"}]}]})";
  LogCapture log;
  ASSERT_TRUE(data::LoadSceneFromText(*scene, file, "scene.json"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // the unknown layer, once
  EXPECT_EQ(scene->Find("A")->GetComponent<SphereCollider>()->Layer(), 1);
  EXPECT_EQ(scene->Find("Gate")->GetComponent<BoxCollider>()->Layer(), 2);
  // A name the matrix does not list gives -1, and a volume with that number meets nothing, which
  // the empty list below confirms.
  EXPECT_EQ(scene->Find("Ghost")->GetComponent<SphereCollider>()->Layer(), -1);

  // The recorders are added after loading but before the first frame; an entry is reported once
  // per overlap, so one added later would miss it.
  Hits& a = scene->Find("A")->AddComponent<Hits>();
  Hits& gate = scene->Find("Gate")->AddComponent<Hits>();
  Hits& ghost = scene->Find("Ghost")->AddComponent<Hits>();
  Frames(1);
  EXPECT_EQ(a.from, std::vector<std::string>{"Gate"});
  // The order is part of the check: A comes before B in the scene file, so its contact is reported
  // first.
  EXPECT_EQ(gate.from, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(ghost.from.empty());

  // New layers renumber the named volumes: now the gate's name is the unknown one.
  scene->Service<PhysicsWorld>().SetLayers(PhysicsLayers({"Humans", "Spirits"}, {}));
  // The colliders keep their authored names and look them up again in the new list: Humans moves
  // from 1 to 0, Spirits from -1 to 1, and Gates drops from 2 to -1.
  EXPECT_EQ(scene->Find("A")->GetComponent<SphereCollider>()->Layer(), 0);
  EXPECT_EQ(scene->Find("Gate")->GetComponent<BoxCollider>()->Layer(), -1);
  EXPECT_EQ(scene->Find("Ghost")->GetComponent<SphereCollider>()->Layer(), 1);
}

TEST_F(PhysicsTypesTest, LayersThatDoNotMakeAMatrixAreReportedAndEverythingMeets) {
  // The pair refers to "Cars", which "names" does not contain, so no matrix can be built from this
  // file.
  Write("physics/Bad.json", R"({"type": "PhysicsLayers", "names": ["Humans"], "apart": [{"a": "Humans", "b": "Cars"}]})");
  LogCapture log;
  // A bad layer file costs the scene only its matrix: loading still succeeds, with exactly one
  // error that names the asset's path.
  ASSERT_TRUE(data::LoadSceneFromText(
      *scene,
      R"({"physicsLayers": "physics/Bad.json", "objects": [{"name": "A", "components": [{"type": "SphereCollider"}]}]})",
      "scene.json"));
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(log.Lines().front().text.find("assets/physics/Bad.json"), std::string::npos) << log.Lines().front().text;
  EXPECT_TRUE(scene->Service<PhysicsWorld>().Matrix().Meet(0, 0));
}

}  // namespace
