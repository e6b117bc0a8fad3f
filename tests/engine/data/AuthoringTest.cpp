/*
 * Tests the JSON authoring layer by registering a component that holds each supported kind of
 * field and sending it both ways through the data code. The fixture fills the process-wide
 * registry on top of a scratch assets folder, so type names in JSON resolve by the time a test
 * body runs. One test builds a template from JSON, instantiates it, saves the component and
 * compares the result with the authored fields. The other checks the schema generated for the same
 * component, then exports the schemas and reads them back from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/Fields.h"
#include "engine/data/Schemas.h"
#include "engine/data/Template.h"
#include "tests/engine/data/AssetFolder.h"

using namespace engine;
using namespace engine::data;
using nlohmann::json;

namespace {

enum class Mood { Calm, Angry };

struct Stop {
  float at = 0;
  Color colour;
};

class Sound : public Asset {};

// One field of every authored kind.
class Everything : public Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Mood mood = Mood::Calm;
  vec2 size{0};
  vec3 offset{0};
  vec4 margin{0};
  Color tint;
  // glm takes w first here, so this is the identity rotation.
  quat turn{1, 0, 0, 0};
  Ref<GameObject> self;
  Ref<Transform> pivot;
  Ref<Everything> twin;
  Sound* sound = nullptr;
  const Prefab* spawn = nullptr;
  math::Curve ramp;
  math::Gradient fade;
  std::vector<Stop> stops;
  std::vector<Ref<Transform>> path;

  // The stored number is twice the visible one, so a value that bypassed the accessors would show:
  // authoring 21 stores 42, and this returns 21 again.
  int Doubled() const { return doubledTimesTwo / 2; }
  void SetDoubled(int v) { doubledTimesTwo = v * 2; }

 private:
  int doubledTimesTwo = 0;
};

class Authoring : public testing_support::AssetFolder {
 protected:
  // Runs anew for each test, after the base fixture has set the assets root, so the same names are
  // registered repeatedly in one shared registry.
  Authoring() {
    Registry& r = Registry::Global();
    r.Enum<Mood>("Mood", {{"Calm", 0}, {"Angry", 1}});
    r.Record<Stop>("Stop", [](TypeBuilder<Stop>& b) {
      b.Field("at", &Stop::at);
      b.Field("colour", &Stop::colour);
    });
    r.Asset<Sound>("Sound");
    r.Component<Everything>("Everything", [](TypeBuilder<Everything>& b) {
      b.Field("flag", &Everything::flag, {.heading = "Switches", .help = "Turns it on."});
      b.Field("count", &Everything::count, {.required = true});
      b.Field("speed", &Everything::speed, {.help = "World units per second."});
      b.Field("label", &Everything::label);
      b.Field("mood", &Everything::mood);
      b.Field("size", &Everything::size);
      b.Field("offset", &Everything::offset);
      b.Field("margin", &Everything::margin);
      b.Field("tint", &Everything::tint);
      b.Field("turn", &Everything::turn);
      b.Field("self", &Everything::self);
      b.Field("pivot", &Everything::pivot);
      b.Field("twin", &Everything::twin);
      b.Field("sound", &Everything::sound);
      b.Field("spawn", &Everything::spawn);
      b.Field("ramp", &Everything::ramp);
      b.Field("fade", &Everything::fade);
      b.Field("stops", &Everything::stops);
      b.Field("path", &Everything::path);
      b.Property<int>("doubled", &Everything::Doubled, &Everything::SetDoubled);
    });
  }
};

TEST_F(Authoring, SavedFieldsReadBackAsAuthored) {
  // Both files must exist before the template is read, because the fields below name them by path
  // relative to the assets folder.
  Write("sounds/Pop.json", R"({"type": "Sound"})");
  Write("parts/Spark.json", R"({"name": "Spark"})");
  // Each value is written just as saving must produce it, since the two are compared as JSON. For
  // example, 0.1 must not come back as the float widened to 0.10000000149, and the null in the
  // path list must keep its place.
  const json fields = json::parse(R"({
    "flag": true, "count": -7, "speed": 0.1, "label": "Гол", "mood": "Angry",
    "size": [1.5, 2], "offset": [0, -1, 2.25], "margin": [1, 2, 3, 4],
    "tint": "#FF8000", "turn": [0, 90, 0],
    "self": ".", "pivot": "Arm/Hand", "twin": "Arm",
    "sound": "sounds/Pop.json", "spawn": "parts/Spark.json",
    "ramp": [[0, 0], [1, 2, 0.5, -0.5]], "fade": [[0, "#000000"], [1, [1, 1, 1, 0.5]]],
    "stops": [{"at": 0.25, "colour": "#102030"}], "path": ["Arm", "Arm/Hand", null],
    "doubled": 21})");
  // Gives the authored paths something to resolve to; Arm also needs its own Everything, because
  // "twin" refers to that component.
  json arm = json::parse(R"({"name": "Arm", "children": [{"name": "Hand"}]})");
  // json::array: clang reads a braced single element as a copy of it, not as an array.
  arm["components"] = json::array({{{"type", "Everything"}, {"count", 1}}});
  // A copy takes the "type" key, leaving the original without it for the comparison with the saved
  // fields.
  json component = fields;
  component["type"] = "Everything";
  LogCapture log;
  auto t = TemplateFromJson({{"name", "Body"}, {"components", {component}}, {"children", {arm}}}, "body.json");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  GameObject* body = scene->Instantiate(*t);
  ASSERT_NE(body, nullptr);
  const TypeInfo& type = *Registry::Global().Find("Everything");
  const auto& everything = *body->GetComponent<Everything>();

  // With the body as root, paths are relative to it: the body itself is "." and the hand is
  // "Arm/Hand".
  json saved = SaveComponentFields(type, everything, &body->GetTransform());
  // Angles come back through a quaternion, so they are equal only to within rounding.
  ASSERT_TRUE(saved["turn"].is_array());
  EXPECT_NEAR(saved["turn"][1].get<float>(), 90, 1e-3);
  // Once the angle has been checked with a tolerance, the authored value replaces it so that all
  // other fields can be compared exactly.
  saved["turn"] = fields["turn"];
  EXPECT_EQ(saved, fields);

  // Without a root, paths run from the scene's roots.
  const json fromScene = SaveComponentFields(type, everything);
  EXPECT_EQ(fromScene["pivot"], "Body/Arm/Hand");
  EXPECT_EQ(fromScene["self"], "Body");
}

TEST_F(Authoring, SchemasCarryHeadingsAndHelpAsTitlesAndDescriptions) {
  const json schema = TypeSchema(*Registry::Global().Find("Everything"));
  EXPECT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
  EXPECT_EQ(schema["title"], "Everything");
  const json& p = schema["properties"];
  EXPECT_EQ(p["type"], json::parse(R"({"const": "Everything"})"));
  EXPECT_EQ(p["flag"], json::parse(R"({"type": "boolean", "title": "Switches", "description": "Turns it on."})"));
  EXPECT_EQ(p["speed"], json::parse(R"({"type": "number", "description": "World units per second."})"));
  EXPECT_EQ(p["mood"]["anyOf"][0], json::parse(R"({"enum": ["Calm", "Angry"]})"));
  EXPECT_EQ(p["stops"]["items"], json::parse(R"({"$ref": "Stop.schema.json"})"));
  // JSON arrays compare in order, so "type" has to come before the one field registered as
  // required.
  EXPECT_EQ(schema["required"], json::parse(R"(["type", "count"])"));
  EXPECT_EQ(schema["additionalProperties"], false);

  // Lies beside the assets folder and is not created here, so the export has to make it; the
  // fixture removes it with the root.
  const auto dir = root / "schemas";
  ASSERT_TRUE(ExportSchemas(Registry::Global(), dir));
  for (const char* name : {"Everything", "Stop", "Sound", "Template", "SceneFile"}) {
    std::ifstream in(dir / (std::string(name) + ".schema.json"));
    ASSERT_TRUE(in) << name;
    EXPECT_EQ(json::parse(in)["title"], name);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "Mood.schema.json"));  // enums are inlined
}

}  // namespace
