/*
 * Checks how materials, mesh renderers, the sky and the environment behave once a scene file or
 * code has set them. Scenes are written as JSON in the tests and go through the real loader with
 * the game's own asset folder as root, so the material paths in them are real files. Other tests
 * build objects in code and let the fixture's clock run, to see fades and kills over time. Errors
 * are part of the contract: a LogCapture counts the messages and compares their text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/SceneFile.h"
#include "engine/track/RegisterTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/Environment.h"
#include "engine/visual/MaterialTweens.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/RegisterTypes.h"
#include "engine/visual/Sky.h"
#include "engine/visual/SkyMaterial.h"
#include "tests/support/Json.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::visual;
using testing_support::Json;

namespace {

// Registers the track and visual types and sets the asset root before a test body runs, since the
// loader looks up component names in the global registry and material paths under that root.
class VisualTypesTest : public testing_support::SceneFixture {
 protected:
  VisualTypesTest() {
    track::RegisterTypes(data::Registry::Global());
    RegisterTypes(data::Registry::Global());
    data::Assets::SetRoot(CROWDSLIDE_SOURCE_ASSETS);
  }

  // A failed ASSERT leaves only this helper, not the test that called it. The name "scene.json" is
  // what error messages give as their source.
  void Load(const std::string& file) { ASSERT_TRUE(data::LoadSceneFromText(*scene, file, "scene.json")); }
  // Follows both pointers unchecked, so the path must name an object that has a MeshRenderer.
  MeshRenderer& RendererOf(const char* path) { return *scene->Find(path)->GetComponent<MeshRenderer>(); }
};

// The game's own material files: a typo in one would leave a surface white in every level.
TEST_F(VisualTypesTest, EveryMaterialFileOfTheGameLoadsClean) {
  // Must exist before the first load, so that it hears what each file logs.
  LogCapture log;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CROWDSLIDE_SOURCE_ASSETS) / "materials")) {
    const std::string path = "materials/" + entry.path().filename().string();
    SCOPED_TRACE(path);
    EXPECT_NE(data::Assets::Load<Material>(path), nullptr);
    ++count;
  }
  // Without this, a nearly empty folder would pass, as the loop would have little to check.
  EXPECT_GE(count, 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

// A shape or vertex shader nobody added is said in the log with the object's name, not drawn
// as something else.
TEST_F(VisualTypesTest, AShapeOrVertexShaderNobodyAddedIsAnErrorNamingTheObject) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"type": "MeshRenderer", "mesh": {"shape": "Hexagon"}})", "MeshRenderer on \"Odd\": no mesh shape named \"Hexagon\""},
      {R"({"type": "MeshRenderer", "material": "materials/HumanCrowd.json"})",
       "MeshRenderer on \"Odd\": no vertex shader named \"HumanFigure\""},
  };
  for (const auto& [component, message] : cases) {
    SCOPED_TRACE(message);
    // A fresh scene for each case, so the "Odd" of the case before is gone.
    scene = std::make_unique<Scene>();
    LogCapture log;
    Load(R"({"objects": [{"name": "Odd", "components": [)" + component + "]}]}");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // rfind from position 0 can only match at the very start, so this asks that the line begins
    // with the message and lets more text follow.
    EXPECT_EQ(log.Lines().front().text.rfind(message, 0), 0u) << log.Lines().front().text;
  }
}

TEST_F(VisualTypesTest, AMeshRendererTakesItsShapeMaterialOwnColourAndTrackFromTheFile) {
  // Three ways to a colour: Tube names none and shows its material's, Box names one and keeps it,
  // and Plain names one but turns it off with ownColor, so the red is ignored.
  Load(R"({"objects": [
      {"name": "Track", "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 10]]}]},
      {"name": "Tube", "components": [{"type": "MeshRenderer", "mesh": {"shape": "TrackTube", "segments": 20, "thickness": 0.4},
                                       "material": "materials/Tube.json", "track": "Track"}]},
      {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": {"shape": "Box", "size": [1, 2, 3]},
                                      "material": "materials/Rock.json", "color": "#FF0000", "castShadow": true}]},
      {"name": "Plain", "components": [{"type": "MeshRenderer", "material": "materials/Rock.json", "color": "#FF0000",
                                        "ownColor": false}]}]})");
  const MeshRenderer& tube = RendererOf("Tube");
  EXPECT_EQ(tube.Mesh().shape, "TrackTube");
  EXPECT_EQ(tube.Mesh().segments, 20);
  EXPECT_FLOAT_EQ(tube.Mesh().thickness, 0.4f);
  // Pointers are compared, so the renderer and a later Load of the same path must share one
  // Material object.
  EXPECT_EQ(tube.GetMaterial(), data::Assets::Load<Material>("materials/Tube.json"));
  EXPECT_EQ(tube.TubeTrack(), scene->Find("Track")->GetComponent<track::Track>());
  EXPECT_FALSE(tube.HasOwnColor());
  EXPECT_EQ(tube.GetColor(), tube.GetMaterial()->GetColor());

  const MeshRenderer& box = RendererOf("Box");
  EXPECT_EQ(box.Mesh().size, vec3(1, 2, 3));
  EXPECT_TRUE(box.HasOwnColor());
  EXPECT_EQ(box.GetColor(), Color(1, 0, 0, 1));
  EXPECT_TRUE(box.CastShadow());

  const MeshRenderer& plain = RendererOf("Plain");
  EXPECT_FALSE(plain.HasOwnColor());
  EXPECT_EQ(plain.GetColor(), data::Assets::Load<Material>("materials/Rock.json")->GetColor());

  // Saved back, each renderer reads as it was authored: the box keeps its own colour, the plain
  // one still follows its material.
  const auto* type = data::Registry::Global().Find("MeshRenderer");
  EXPECT_EQ(Json::Parse(data::SaveComponentText(*type, plain)).At("/ownColor"), Json::Parse("false"));
  EXPECT_EQ(Json::Parse(data::SaveComponentText(*type, box)).At("/ownColor"), Json::Parse("true"));
}

TEST_F(VisualTypesTest, ATubeWithoutATrackFollowsTheTrackOnItsOwnObject) {
  GameObject& level = scene->CreateObject("Level");
  auto& track = level.AddComponent<track::Track>();
  auto& tube = level.AddComponent<MeshRenderer>();
  EXPECT_EQ(tube.TubeTrack(), &track);
  // Neither a track named nor one on the object gives null, not an error.
  EXPECT_EQ(scene->CreateObject("Bare").AddComponent<MeshRenderer>().TubeTrack(), nullptr);
}

// The colour of a renderer is looked up in steps: its own if it has one, else that of its
// material, else white. Setting or clearing the own colour must not write to the material, because
// b draws with the same one.
TEST_F(VisualTypesTest, TheOwnColourLeavesTheSharedMaterialAlone) {
  Material shared;
  shared.SetColor({0, 0, 1, 1});
  auto& a = scene->CreateObject("A").AddComponent<MeshRenderer>();
  auto& b = scene->CreateObject("B").AddComponent<MeshRenderer>();
  a.SetMaterial(&shared);
  b.SetMaterial(&shared);
  a.SetColor({1, 0, 0, 1});
  EXPECT_EQ(a.GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(b.GetColor(), Color(0, 0, 1, 1));
  EXPECT_EQ(shared.GetColor(), Color(0, 0, 1, 1));
  a.ClearOwnColor();
  EXPECT_EQ(a.GetColor(), Color(0, 0, 1, 1));
  EXPECT_EQ(scene->CreateObject("C").AddComponent<MeshRenderer>().GetColor(), Color(1, 1, 1, 1));
}

TEST_F(VisualTypesTest, AFadeTurnsTheMaterialColourIntoAnOwnColourAndEndsAtItsAlpha) {
  Material shared;
  shared.SetColor({0.2f, 0.4f, 0.6f, 1});
  auto& r = scene->CreateObject("Scenery").AddComponent<MeshRenderer>();
  r.SetMaterial(&shared);
  FadeTo(r, 0, 1);
  // Half of the one-second fade. OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way, so alpha has gone
  // from 1 to 0.25; the tolerance leaves room for the frame steps.
  Seconds(0.5f);
  EXPECT_TRUE(r.HasOwnColor());
  EXPECT_NEAR(r.GetColor().a, 0.25f, 0.02f);  // the default ease, OutQuad, is 3/4 of the way at half time
  EXPECT_FLOAT_EQ(r.GetColor().g, 0.4f);
  // 1.1 seconds in all, past the end, so the colour must have landed on the target exactly, with
  // red, green and blue untouched.
  Seconds(0.6f);
  EXPECT_EQ(r.GetColor(), Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_EQ(shared.GetColor().a, 1);

  ColorTo(r, {1, 1, 1, 1}, 1);
  Seconds(0.3f);
  // Tweens are found by the renderer's address. Killing one leaves the colour where it stood at
  // 0.3 seconds, neither put back nor jumped to white.
  tween::Kill(&r);
  const Color stopped = r.GetColor();
  Seconds(1);
  EXPECT_EQ(r.GetColor(), stopped);
}

TEST_F(VisualTypesTest, AFadeOfADestroyedRendererStopsQuietly) {
  GameObject& object = scene->CreateObject("Scenery");
  FadeTo(object.AddComponent<MeshRenderer>(), 0, 1);
  Seconds(0.2f);
  // The fade still has 0.8 seconds to go here; the second that follows runs past its end.
  scene->Destroy(object);
  LogCapture log;
  Seconds(1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(VisualTypesTest, ALevelWithoutASkyKeepsThePreviousOne) {
  SkyMaterial evening;
  evening.SetColors({1, 0.5f, 0.7f, 1}, {1, 0.9f, 0.8f, 1});
  Material flat;
  flat.SetColor({0.2f, 0.6f, 1, 1});
  Sky& sky = scene->Service<Sky>();
  EXPECT_EQ(sky.Current(), nullptr);
  // A copy taken before any sky is set, to compare with later.
  const Sky::Colors clearDay = sky.CurrentColors();

  sky.SetCurrent(&evening);
  // Null does not clear the sky; the evening one stays current.
  sky.SetCurrent(nullptr);
  EXPECT_EQ(sky.Current(), &evening);
  EXPECT_EQ(sky.CurrentColors().top, evening.TopColor());
  EXPECT_EQ(sky.CurrentColors().horizon, evening.HorizonColor());
  EXPECT_NE(sky.CurrentColors().top, clearDay.top);

  // Any material can be a sky: its colour above, lighter towards the horizon.
  sky.SetCurrent(&flat);
  EXPECT_EQ(sky.CurrentColors().top, flat.GetColor());
  EXPECT_GT(sky.CurrentColors().horizon.r, flat.GetColor().r);

  // The sky is the scene's: another scene starts under a clear day.
  Scene other;
  EXPECT_EQ(other.Service<Sky>().Current(), nullptr);
  EXPECT_EQ(sky.Current(), &flat);
}

TEST_F(VisualTypesTest, TheSceneFileSetsTheLightFogAndFirstSky) {
  // Made before the load, so it also hears the message about the fog.
  LogCapture log;
  Load(R"({"light": {"direction": [0, -1, 0], "ambient": 0.3}, "fog": {"start": 10, "end": "far"},
           "sky": "materials/Sky_02.json", "objects": []})");
  // "far" is not a number, so the fog falls back as a whole: even the valid start of 10 is
  // dropped. The light is a separate setting and still takes its values, with the intensity it
  // leaves out at its default.
  const Environment& environment = scene->Service<Environment>();
  EXPECT_EQ(environment.light.direction, vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(environment.light.ambient, 0.3f);
  EXPECT_FLOAT_EQ(environment.light.intensity, LightSettings{}.intensity);
  // A wrong value keeps the whole setting at its defaults and says where it is.
  EXPECT_FLOAT_EQ(environment.fog.start, FogSettings{}.start);
  EXPECT_TRUE(log.Contains("scene.json: /fog/end: ")) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(scene->Service<Sky>().Current(), data::Assets::Load<Material>("materials/Sky_02.json"));
}

TEST_F(VisualTypesTest, TheSceneFileSkyGivesWayToALevelSky) {
  SkyMaterial level;
  // Set before the file is loaded, so the file's sky arrives second and must still lose.
  scene->Service<Sky>().SetCurrent(&level);
  Load(R"({"sky": "materials/Sky_02.json", "objects": []})");
  // Asked for only so that the service exists before the check; if it put the file's sky over the
  // level's, the next line would show it.
  scene->Service<Environment>();
  EXPECT_EQ(scene->Service<Sky>().Current(), &level);
}

}  // namespace
