#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/SceneFile.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/Sky.h"
#include "engine/visual/SkyMaterial.h"
#include "engine/visual/MeshShapes.h"
#include "engine/visual/ProceduralMeshes.h"
#include "engine/visual/VertexShaders.h"

#include "tests/engine/render/RenderFixture.h"

namespace render_test {
namespace {

// A main camera at `position` looking down by `pitch` degrees, as a scene file's object.
std::string Camera(engine::vec3 position, float pitch) {
  return R"({"name": "MainCamera", "position": [)" + std::to_string(position.x) + ", " + std::to_string(position.y) +
         ", " + std::to_string(position.z) + R"(], "rotation": [)" + std::to_string(pitch) +
         R"(, 0, 0], "components": [{"type": "Camera", "fieldOfView": 60, "nearClip": 0.3, "farClip": 500}]})";
}

using engine::vec3;
using engine::vec4;

// A mesh renderer component; `mesh` is the text of its mesh description.
std::string Renderer(const std::string& mesh, const std::string& material = "materials/Rock.json") {
  return R"({"type": "MeshRenderer", "mesh": )" + mesh + R"(, "material": ")" + material + "\"}";
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RenderSceneTest : public RenderFixture {};

// A material's own vertex shader moves its mesh's vertices by what it asks of each renderer: a
// box lifted by its renderer's height shows above the plain box's place.
vec4 LiftOf(const engine::visual::MeshRenderer& renderer) { return {renderer.Mesh().height, 0, 0, 0}; }

TEST_F(RenderSceneTest, AMaterialsOwnVertexShaderMovesItsVerticesByEachRenderersParameters) {
  engine::visual::VertexShaders::Add("TestLift", "void Deform(inout vec3 p, inout vec3 n) { p.y += iParameters.x; }",
                                     LiftOf);
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(, {"name": "Box", "components": [)" +
           Renderer(R"({"shape": "Box", "height": 1.6})") + "]}]}");
  auto& box = *scene->Find("Box")->GetComponent<engine::visual::MeshRenderer>();
  engine::visual::Material white, lifting;
  box.SetMaterial(&white);
  const Picture plain = Draw();
  lifting.SetVertexShader("TestLift");
  box.SetMaterial(&lifting);
  const Picture lifted = Draw();
  const int x = Width / 2, middle = Height / 2, above = Height / 2 - Height / 5;
  EXPECT_TRUE(Near(lifted.At(x, above), plain.At(x, middle), 0.05f)) << "the box moved up";
  EXPECT_FALSE(Near(lifted.At(x, middle), plain.At(x, middle), 0.05f)) << "it left where it stood";
  EXPECT_FALSE(Near(plain.At(x, middle), plain.At(x, above), 0.05f));

  lifting.SetVertexShader("NoSuchShader");
  EXPECT_EQ(Draw().Differences(plain), 0) << "an unknown vertex shader is the plain one";
}

// Beyond its distance, measured in radii of its bounds, an opaque renderer of a shape with a far
// figure is drawn by the shape's impostor in the shadows' draw: here a box whose impostor is a
// flat card as wide as its renderer's parameters say, hidden by what is opaque in front of it.
// A see-through one keeps its mesh.
engine::vec4 CardWidth(const engine::visual::MeshRenderer&) { return {3, 0, 0, 0}; }

TEST_F(RenderSceneTest, BeyondItsDistanceAShapesImpostorDrawsItAmongTheShadows) {
  static const engine::visual::MeshShapes::Impostor flatCard{
      "vec4 ImpostorBox(vec3 across, vec3 upward, vec4 p) { return vec4(-0.5 * p.x, -0.5, 0.5 * p.x, 0.5); }",
      "bool ImpostorSurface(vec2 p, out vec3 n) { n = vec3(0.0, 0.0, 1.0); return true; }", CardWidth};
  engine::visual::MeshShapes::Add("TestFarCard", engine::visual::BuildBox, {&flatCard, 10});
  auto picture = [&](const std::string& objects) {
    scene = std::make_unique<engine::Scene>();
    LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + objects + "]}");
    return Draw();
  };
  // An object at `z` with the renderer of a mesh description.
  auto at = [](const char* name, float z, const std::string& mesh) {
    return R"(, {"name": ")" + std::string(name) + R"(", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [)" + Renderer(mesh) + "]}";
  };
  const std::string card = R"({"shape": "TestFarCard"})", box = R"({"shape": "Box"})",
                    wide = R"({"shape": "Box", "size": [3, 1, 1]})";
  const Picture sky = picture("");
  const int skyCalls = renderer->LastFrame().drawCalls;
  auto covered = [&](const Picture& p) { return p.Differences(sky); };

  EXPECT_EQ(picture(at("Near", -2, card)).Differences(picture(at("Near", -2, box))), 0) << "near: its mesh";

  const int far = covered(picture(at("Far", 20, card)));
  EXPECT_EQ(renderer->LastFrame().drawCalls, skyCalls) << "no draw of its own";
  EXPECT_NEAR(far, covered(picture(at("Far", 20, wide))), covered(picture(at("Far", 20, wide))) / 8)
      << "as wide as the card";

  const Picture faded = picture(R"(, {"name": "Faded", "position": [0, 0, 20], "components": [{"type": "MeshRenderer",
      "mesh": {"shape": "TestFarCard"}, "color": [1, 1, 1, 0.5]}]})");
  EXPECT_LT(covered(faded), far / 2) << "a see-through one keeps its box";

  // One impostor's figures a frame: a far renderer of another shape with its own keeps its mesh.
  static const engine::visual::MeshShapes::Impostor otherCard{flatCard.vertex, flatCard.fragment, CardWidth};
  engine::visual::MeshShapes::Add("TestOtherFarCard", engine::visual::BuildBox, {&otherCard, 10});
  picture(at("Far", 20, card) + at("Other", 20, R"({"shape": "TestOtherFarCard"})"));
  EXPECT_EQ(renderer->LastFrame().drawCalls, skyCalls + 1);

  const std::string wall = R"({"shape": "Box", "size": [8, 6, 1]})";
  EXPECT_EQ(picture(at("Far", 20, card) + at("Wall", 10, wall)).Differences(picture(at("Wall", 10, wall))), 0)
      << "hidden behind the wall";
}

TEST_F(RenderSceneTest, OwnColoursShareTheirMaterialsDrawAndAFadedRendererShowsNothing) {
  const std::string box = Renderer(R"({"shape": "Box"})");
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(,
      {"name": "Left", "position": [-1.2, 0, 0], "components": [)" + box + R"(]},
      {"name": "Right", "position": [1.2, 0, 0], "components": [)" + box + "]}]}");
  const Picture plain = Draw();
  const int calls = renderer->LastFrame().drawCalls;
  auto& right = *scene->Find("Right")->GetComponent<engine::visual::MeshRenderer>();
  right.SetColor({1, 0, 0, 1});
  const Picture coloured = Draw();
  EXPECT_EQ(renderer->LastFrame().drawCalls, calls);
  const engine::Color red = coloured.At(coloured.width / 2 + coloured.width / 6, coloured.height / 2);
  EXPECT_GT(red.r, red.g + 0.4f);
  const engine::Color left = coloured.At(coloured.width / 2 - coloured.width / 6, coloured.height / 2);
  EXPECT_TRUE(Near(left, plain.At(plain.width / 2 - plain.width / 6, plain.height / 2), 0.01f));

  right.SetColor({1, 0, 0, 0});
  scene->Find("Left")->SetActive(false);
  const Picture faded = Draw();
  scene->Find("Right")->SetActive(false);
  EXPECT_EQ(faded.Differences(Draw()), 0);
}

// A negative scale turns a mesh's winding round; a mirrored box must look like the box.
TEST_F(RenderSceneTest, AMirroredMeshShowsItsOutside) {
  LoadText(R"({"objects": [)" + Camera({2, 2, -5}, 20) + R"(, {"name": "Box", "rotation": [0, 30, 0], "components": [)" +
           Renderer(R"({"shape": "Box"})") + "]}]}");
  const Picture upright = Draw();
  scene->Find("Box")->GetTransform().SetLocalScale(engine::vec3(-1, 1, 1));
  const Picture mirrored = Draw();
  EXPECT_LT(upright.Differences(mirrored), upright.width * upright.height / 200);
  scene->Find("Box")->SetActive(false);
  EXPECT_GT(upright.Differences(Draw()), upright.width * upright.height / 50);
}

TEST_F(RenderSceneTest, ALabelsPixelsChangeWithItsText) {
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(, {"name": "Label", "components": [
      {"type": "WorldTextLabel", "text": "12", "fontSize": 1.5, "color": "#FFFFFF"}]}]})");
  auto& label = *scene->Find("Label")->GetComponent<engine::ui::WorldTextLabel>();
  const Picture twelve = Draw();
  label.SetText("+48");
  const Picture other = Draw();
  EXPECT_GT(twelve.Differences(other), 100);
  label.SetText("12");
  EXPECT_EQ(Draw().Differences(twelve), 0);
  label.SetText("");
  EXPECT_GT(Draw().Differences(twelve), 100);
}

// A wall stands between the camera and a red label with a green backing: the plain label is
// hidden behind it, the overlay label and its plate are drawn over it.
TEST_F(RenderSceneTest, AnOverlayLabelAndItsBackingAreDrawnOverTheGeometryInFrontOfIt) {
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(,
      {"name": "Wall", "position": [0, 0, -2], "components": [)" + Renderer(R"({"shape": "Box", "size": [8, 8, 0.2]})") + R"(]},
      {"name": "Label", "components": [{"type": "WorldTextLabel", "text": "88", "fontSize": 1.5, "color": "#FF0000",
                                        "backing": "#00FF00"}]}]})");
  auto& label = *scene->Find("Label")->GetComponent<engine::ui::WorldTextLabel>();
  auto count = [](const Picture& p, auto pick) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) n += pick(p.At(x, y)) ? 1 : 0;
    return n;
  };
  auto red = [](engine::Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
  auto green = [](engine::Color c) { return c.g > 0.8f && c.r < 0.3f && c.b < 0.3f; };

  const Picture hidden = Draw();
  EXPECT_EQ(count(hidden, red), 0);
  EXPECT_EQ(count(hidden, green), 0);
  label.SetOverlay(true);
  const Picture over = Draw();
  EXPECT_GT(count(over, red), 200);
  EXPECT_GT(count(over, green), 200);
  // The plate lies behind the glyphs, not over them, and is no wider than the text with its rim.
  const int middle = over.height / 2;
  int left = over.width, right = -1;
  for (int x = 0; x < over.width; ++x)
    if (green(over.At(x, middle)) || red(over.At(x, middle))) left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(right - left, 20);
  EXPECT_LT(right - left, over.width * 3 / 4);
}

// Far away, strokes thinner than a pixel still leave their mark: a row of I's a few pixels tall
// shows as many separate marks, not as a gap.
TEST_F(RenderSceneTest, AFarLabelKeepsItsThinStrokes) {
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(, {"name": "Label", "position": [0, 0, 30], "components": [
      {"type": "WorldTextLabel", "text": "I I I I I I", "fontSize": 0.5, "color": "#FF0000"}]}]})");
  const Picture p = Draw();
  int row = -1, best = 0;
  for (int y = 0; y < p.height; ++y) {
    int marks = 0;
    bool inside = false;
    for (int x = 0; x < p.width; ++x) {
      const engine::Color c = p.At(x, y);
      const bool red = c.r > c.g + 0.25f && c.r > c.b + 0.25f;
      if (red && !inside) ++marks;
      inside = red;
    }
    if (marks > best) best = marks, row = y;
  }
  EXPECT_EQ(best, 6) << "on row " << row;
}

// The level change's backdrop hangs just in front of the camera; its mask is the hole.
TEST_F(RenderSceneTest, TheTransitionMaskCoversAllAtScaleZeroAndOpensTheMiddleAtOne) {
  LoadText(R"({"objects": [{"name": "MainCamera",
      "components": [{"type": "Camera", "fieldOfView": 60, "nearClip": 0.3, "farClip": 500}],
      "children": [{"name": "Effect", "position": [0, 0, 0.31], "scale": [0.01, 0.01, 0.01], "children": [
        {"name": "Back", "components": [{"type": "Sprite", "color": "#1B1440", "size": [100, 100]}]},
        {"name": "Hole", "components": [{"type": "SpriteMask", "shape": "Circle", "size": [12, 12],
                                         "maskedSprites": ["MainCamera/Effect/Back"]}]}]}]}]})");
  const engine::Color backdrop(0x1B / 255.0f, 0x14 / 255.0f, 0x40 / 255.0f);
  auto& hole = scene->Find("MainCamera/Effect/Hole")->GetTransform();

  hole.SetLocalScale(0.0f);
  const Picture closed = Draw();
  for (int y = 0; y < closed.height; y += 7) {
    for (int x = 0; x < closed.width; x += 7) {
      ASSERT_TRUE(Near(closed.At(x, y), backdrop, 0.01f)) << x << "," << y;
    }
  }

  hole.SetLocalScale(1.0f);
  const Picture open = Draw();
  EXPECT_FALSE(Near(open.At(open.width / 2, open.height / 2), backdrop, 0.1f)) << "the sky shows through the hole";
  EXPECT_TRUE(Near(open.At(2, 2), backdrop, 0.01f));
  EXPECT_TRUE(Near(open.At(open.width - 3, open.height - 3), backdrop, 0.01f));
}

TEST_F(RenderSceneTest, TheSkyGradientFollowsTheCurrentSky) {
  LoadText(R"({"objects": [)" + Camera({0, 0, 0}, 0) + "]}");
  engine::visual::SkyMaterial sunset;
  sunset.SetColors({1, 0, 0, 1}, {0, 1, 0, 1});
  engine::visual::Sky& sky = scene->Service<engine::visual::Sky>();
  sky.SetCurrent(&sunset);
  const Picture p = Draw();
  const engine::Color top = p.At(p.width / 2, 0), horizon = p.At(p.width / 2, p.height / 2);
  EXPECT_GT(top.r, top.g);
  EXPECT_GT(horizon.g, 0.8f);
  sky.SetCurrent(nullptr);
  EXPECT_EQ(Draw().Differences(p), 0);
}

// The sky is drawn after the opaque meshes, in the shadows' draw: it must fill what they leave
// and nothing they cover, and a mesh's shadow must not cost a draw of its own.
TEST_F(RenderSceneTest, TheSkyFillsWhatTheOpaqueMeshesLeaveAndShadowsShareItsDraw) {
  LoadText(R"({"objects": [)" + Camera({0, 0, -6}, 0) + R"(, {"name": "Box", "components": [)" +
           Renderer(R"({"shape": "Box"})") + "]}]}");
  auto& box = *scene->Find("Box")->GetComponent<engine::visual::MeshRenderer>();
  scene->Find("Box")->SetActive(false);
  const Picture sky = Draw();
  const int skyCalls = renderer->LastFrame().drawCalls;
  scene->Find("Box")->SetActive(true);
  for (bool shadow : {false, true}) {
    box.SetCastShadow(shadow);
    const Picture p = Draw();
    EXPECT_EQ(renderer->LastFrame().drawCalls, skyCalls + 1) << "shadow " << shadow;
    EXPECT_TRUE(Near(p.At(2, 2), sky.At(2, 2), 0.0f)) << "shadow " << shadow;
    EXPECT_FALSE(Near(p.At(p.width / 2, p.height / 2), sky.At(sky.width / 2, sky.height / 2), 0.05f))
        << "shadow " << shadow;
  }
}

TEST_F(RenderSceneTest, InterfaceImagesAndTextFadeWithTheirGroup) {
  LoadText(R"({"objects": [)" + Camera({0, 0, 0}, 0) + R"(,
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1080, 1920]}], "children": [
        {"name": "Panel", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                         {"type": "UiGroup"}, {"type": "Image", "color": "#FF2020"}],
         "children": [{"name": "Title", "components": [
           {"type": "UiRect", "size": [1000, 300]},
           {"type": "TextLabel", "text": "LEVEL 1", "fontSize": 200, "color": "#FFFFFF"}]}]}]}]})");
  Frames(1);
  const Picture shown = Draw();
  EXPECT_TRUE(Near(shown.At(5, 5), engine::Color(1, 0x20 / 255.0f, 0x20 / 255.0f), 0.01f));
  int white = 0;
  for (int x = 0; x < shown.width; ++x) white += shown.At(x, shown.height / 2).g > 0.9f ? 1 : 0;
  EXPECT_GT(white, 5) << "the title crosses the middle row";

  scene->Find("Canvas/Panel")->GetComponent<engine::ui::UiGroup>()->SetAlpha(0);
  const Picture hidden = Draw();
  EXPECT_FALSE(Near(hidden.At(5, 5), shown.At(5, 5), 0.2f));
  for (int x = 0; x < hidden.width; ++x) {
    ASSERT_LT(hidden.At(x, hidden.height / 2).g, 0.97f);
  }
}

TEST_F(RenderSceneTest, EveryParticleOfEveryEffectIsOneDraw) {
  const std::string effect = R"({"type": "ParticleEffect", "startLifetime": {"constant": 5}, "startSpeed": {"constant": 0.5},
      "startSize": {"constant": 0.4}, "startColor": {"constant": "#FFE040"}, "rateOverTime": 200})";
  LoadText(R"({"objects": [)" + Camera({0, 0, -8}, 0) + R"(,
      {"name": "Left", "position": [-1.5, 0, 0], "components": [)" + effect + R"(]},
      {"name": "Right", "position": [1.5, 0, 0], "components": [)" + effect + "]}]}");
  const Picture empty = Draw();
  const int calls = renderer->LastFrame().drawCalls;
  Frames(60);
  const Picture sparkling = Draw();
  EXPECT_EQ(renderer->LastFrame().drawCalls, calls + 1);
  EXPECT_GT(renderer->LastFrame().largestBatch, 300);
  EXPECT_GT(sparkling.Differences(empty), 200);
}

}  // namespace
}  // namespace render_test
