#include <gtest/gtest.h>

#include <string>

#include "RegisterTypes.h"
#include "engine/anim/Animator.h"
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
  int crowd = 0, tube = 0;
  for (int y = p.height / 2; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const engine::Color c = p.At(x, y);
      if (c.b > c.r + 0.35f && c.b > c.g + 0.2f) ++crowd;
      if (c.r > 0.75f && c.g > 0.75f && c.b > 0.8f) ++tube;
    }
  EXPECT_GT(crowd, 200);
  EXPECT_GT(tube, p.width * p.height / 5);
  const engine::Color sky = p.At(p.width / 2, 2);
  EXPECT_GT(sky.b, sky.r + 0.1f) << "the top of the picture is the sky";
}

// A crowd of any size, in any mix of poses, is one draw call of instances.
TEST_F(FigureRenderTest, DrawCallsDoNotGrowWithTheCrowd) {
  Load({{"objects", {Camera({0, 14, -6}, 50)}}});
  auto* controller = engine::data::Assets::Load<engine::anim::AnimatorController>("demo/Run.json");
  ASSERT_NE(controller, nullptr);
  const char* states[] = {"Run", "Greet", "Cheer"};
  auto addHuman = [&](int i) {
    auto& body = scene->CreateObject("Human" + std::to_string(i));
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
  const int oneHuman = renderer->LastFrame().drawCalls;
  for (int i = 1; i < 500; ++i) addHuman(i);
  Frames(1);
  Draw();
  EXPECT_EQ(renderer->LastFrame().drawCalls, oneHuman);
  EXPECT_EQ(renderer->LastFrame().largestBatch, 500);
}

}  // namespace
}  // namespace render_test
