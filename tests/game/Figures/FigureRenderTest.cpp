/*
 * Draws the game's figures with the renderer and judges the result by the pixels of the picture
 * and by the counters of the last frame. The tests build or load a scene, run frames so that the
 * animators take their poses, and then draw. Between them they cover the look of the demo scene,
 * the number of draw calls for a growing crowd, and the change from a full figure to its impostor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Figures/HumanFigure.h"
#include "RegisterTypes.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/data/SceneFile.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace render_test {
namespace {

// The renderer with the game's figures: the posed human and the track's tube.
class FigureRenderTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    game::RegisterFigures();
  }
};

// What the player sees first: sky above, the white tube below with the blue crowd on it.
TEST_F(FigureRenderTest, TheDemoSceneShowsSkyTubeAndCrowd) {
  ASSERT_TRUE(engine::data::LoadScene(*scene, "demo/render.json"));
  Frames(30);
  const Picture p = Draw();
  // Row 0 is the top of the picture, so the loop covers the lower half only.
  int crowd = 0, tube = 0;
  for (int y = p.height / 2; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const engine::Color c = p.At(x, y);
      // With colours up to 1 no pixel counts as both: a tube pixel has red above 0.75, and blue
      // would have to pass 1.1 to count as crowd.
      if (c.b > c.r + 0.35f && c.b > c.g + 0.2f) ++crowd;
      if (c.r > 0.75f && c.g > 0.75f && c.b > 0.8f) ++tube;
    }
  EXPECT_GT(crowd, 200);
  // A fifth of the whole picture is two fifths of the half that was scanned.
  EXPECT_GT(tube, p.width * p.height / 5);
  const engine::Color sky = p.At(p.width / 2, 2);
  EXPECT_GT(sky.b, sky.r + 0.1f) << "the top of the picture is the sky";
}

// A crowd of any size, in any mix of poses, is one draw call of instances.
TEST_F(FigureRenderTest, DrawCallsDoNotGrowWithTheCrowd) {
  LoadText(R"({"objects": [{"name": "MainCamera", "position": [0.0, 14.0, -6.0], "rotation": [50.0, 0, 0],
                "components": [{"type": "Camera", "fieldOfView": 60, "nearClip": 0.3, "farClip": 500}]}]})");
  auto* controller = engine::data::Assets::Load<engine::anim::AnimatorController>("demo/Run.json");
  ASSERT_NE(controller, nullptr);
  const char* states[] = {"Run", "Greet", "Cheer"};
  auto addHuman = [&](int i) {
    auto& body = scene->CreateObject("Human" + std::to_string(i));
    // Rows of 25, half a unit apart: human 27 is third in the second row, at x = -6 + 0.5 * 2 = -5
    // and z = 6 + 0.5 * 1 = 6.5.
    body.GetTransform().SetPosition({-6.0f + 0.5f * static_cast<float>(i % 25), 0, 6.0f + 0.5f * static_cast<float>(i / 25)});
    auto& animator = body.AddComponent<engine::anim::Animator>();
    animator.SetController(controller);
    animator.Play(engine::anim::Animator::StringToHash(states[i % 3]));
    auto& r = body.AddComponent<engine::visual::MeshRenderer>();
    r.SetMesh({.shape = "Human", .height = 0.8f});
    r.SetMaterial(engine::data::Assets::Load<engine::visual::Material>("materials/HumanCrowd.json"));
    r.SetCastShadow(true);
  };
  addHuman(0);
  Frames(1);
  Draw();
  // The baseline includes whatever else a frame draws, so the later comparisons need no fixed
  // number of calls.
  const int oneHuman = renderer->LastFrame().drawCalls;
  for (int i = 1; i < 500; ++i) addHuman(i);
  Frames(1);
  Draw();
  EXPECT_EQ(renderer->LastFrame().drawCalls, oneHuman);
  EXPECT_EQ(renderer->LastFrame().largestBatch, 500);
  // Farther off, where each is drawn as its impostor among the shadows.
  for (int i = 500; i < 1000; ++i) addHuman(i + 450);
  // The numbers 950 to 1449 fill rows 38 to 57, at z from 25 to 34.5, well behind the first crowd,
  // which ends at 15.5.
  Frames(1);
  Draw();
  EXPECT_EQ(renderer->LastFrame().drawCalls, oneHuman);
  // Only 1000 humans exist, so a draw of more than 1200 instances must hold some of them more than
  // once.
  EXPECT_GT(renderer->LastFrame().largestBatch, 1200) << "the shadows' draw holds the far figures";
}

// Where a human goes from its figure to its impostor, in any pose, it keeps its place, its size,
// its outline and its shade: seen through a narrow lens at the distance of the switch, the two
// pictures agree to a few pixels of a figure some 200 pixels tall.
TEST_F(FigureRenderTest, AFarHumansImpostorLooksLikeItsFigureInEveryPose) {
  LoadText(R"({"objects": [{"name": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 2.6,
                "nearClip": 1, "farClip": 500}]}]})");
  auto* controller = engine::data::Assets::Load<engine::anim::AnimatorController>("demo/Run.json");
  ASSERT_NE(controller, nullptr);
  constexpr float Height = 1;
  auto& human = scene->CreateObject("Human");
  auto& animator = human.AddComponent<engine::anim::Animator>();
  animator.SetController(controller);
  // The renderer sits on a child without an animator of its own, so its pose comes from the
  // parent's.
  auto& body = scene->CreateObject("Body");
  body.GetTransform().SetParent(&human.GetTransform());
  auto& r = body.AddComponent<engine::visual::MeshRenderer>();
  r.SetMesh({.shape = "Human", .height = Height});
  r.SetMaterial(engine::data::Assets::Load<engine::visual::Material>("materials/HumanCrowd.json"));
  // A strong red lets the scan below tell the figure from its surroundings.
  r.SetColor({0.9f, 0.15f, 0.1f, 1});
  // Built only for its bounds, which give the distance of the switch and the point the camera
  // looks at; the scene draws its own mesh.
  const engine::visual::MeshData mesh = Figures::BuildHumanFigure(Height);
  const float switchAt = Figures::FarHumanBeyond * mesh.boundsRadius;
  auto& camera = scene->Find("MainCamera")->GetTransform();

  struct Outline {
    // The starting limits lie outside any picture drawn here, so the first matching pixel sets all
    // four.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, pixels = 0;
    engine::vec3 shade{0};
  };
  auto outline = [&](float distance, float pitch) {
    const float a = pitch * 3.14159265f / 180;
    // The camera moves on a circle around the centre of the bounds and tilts down by the same
    // angle, which keeps the figure in the middle. At pitch 0 it would stand straight behind, at
    // -distance along z.
    camera.SetPosition(mesh.boundsCenter + distance * engine::vec3(0, std::sin(a), -std::cos(a)));
    camera.SetEulerAngles({pitch, 0, 0});
    const Picture p = Draw();
    Outline o;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const engine::Color c = p.At(x, y);
        if (c.r < c.g + 0.2f || c.r < c.b + 0.2f) continue;
        o = {std::min(o.left, x), std::min(o.top, y), std::max(o.right, x), std::max(o.bottom, y), o.pixels + 1,
             o.shade + engine::vec3(c.r, c.g, c.b)};
      }
    // With no matching pixel the divisor is 1, and the check for 2000 pixels below then reports
    // the empty picture.
    o.shade /= static_cast<float>(std::max(o.pixels, 1));
    return o;
  };
  const std::pair<const char*, float> poses[] = {{"Run", 0.1f}, {"Run", 0.3f}, {"Greet", 0.2f}, {"Cheer", 0.4f}};
  for (const auto& [state, time] : poses)
    for (float pitch : {8.0f, 35.0f}) {
      SCOPED_TRACE(std::string(state) + " " + std::to_string(time) + " " + std::to_string(pitch));
      animator.Play(engine::anim::Animator::StringToHash(state));
      // Times are in seconds at 60 frames each, so 0.1 runs 6 frames.
      Frames(static_cast<int>(time * 60));
      // No frame runs between the two pictures, so both show the same pose. The distances differ
      // by 0.4 percent, less than a pixel on a figure 200 pixels tall, so any larger difference
      // comes from the switch. The name mesh hides the mesh data here, but the lambda still uses
      // the outer one.
      const Outline mesh = outline(switchAt * 0.998f, pitch), far = outline(switchAt * 1.002f, pitch);
      ASSERT_GT(mesh.pixels, 2000);
      EXPECT_NEAR(far.left, mesh.left, 3);
      EXPECT_NEAR(far.right, mesh.right, 3);
      EXPECT_NEAR(far.top, mesh.top, 3);
      EXPECT_NEAR(far.bottom, mesh.bottom, 3);
      // The allowance grows with the figure: 2000 pixels may differ by 200.
      EXPECT_NEAR(far.pixels, mesh.pixels, mesh.pixels / 10);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(far.shade[c], mesh.shade[c], 0.08f) << c;
    }
}

}  // namespace
}  // namespace render_test
