// Cost of one headless frame at 540 x 960 as the crowd grows: the tube, the sky, shadows and a
// crowd of posed humans in view. Humans are instanced, so ten times the crowd costs far less
// than ten times the frame; "vs1" is each frame's time over the frame with one human.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/HeadlessSurface.h"
#include "engine/render/Renderer.h"
#include "engine/track/Track.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "RegisterTypes.h"

using namespace engine;

namespace {

constexpr int Width = 540, Height = 960;

render::HeadlessSurface* Surface() {
  static auto surface = render::HeadlessSurface::Create(Width, Height);
  return surface.get();
}

void BuildScene(Scene& scene, int humans, const anim::AnimatorController& controller,
                const visual::Material& tubeMaterial, const visual::Material& humanMaterial) {
  auto& camera = scene.CreateObject("MainCamera");
  camera.AddComponent<camera::Camera>();
  camera.GetTransform().SetPosition({0, 6.5f, -4});
  camera.GetTransform().SetEulerAngles({26, 0, 0});

  auto& level = scene.CreateObject("Level");
  level.AddComponent<track::Track>().SetPoints({{0, 0, -10}, {0, 0, 25}, {-6, 1.5f, 50}, {4, 3, 80}, {0, 0, 130}});
  auto& tube = level.AddComponent<visual::MeshRenderer>();
  tube.SetMesh({.shape = "TrackTube", .segments = 24});
  tube.SetMaterial(&tubeMaterial);

  // A dense crowd on the floor ahead of the camera, 40 abreast.
  for (int i = 0; i < humans; ++i) {
    auto& body = scene.CreateObject("Human");
    const float x = -3.9f + 0.2f * static_cast<float>(i % 40);
    const float z = 6.0f + 0.3f * static_cast<float>(i / 40);
    body.GetTransform().SetPosition({x, 0.05f * x * x, z});
    auto& animator = body.AddComponent<anim::Animator>();
    animator.SetController(&controller);
    auto& r = body.AddComponent<visual::MeshRenderer>();
    r.SetMesh({.shape = "Human", .height = 0.6f});
    r.SetMaterial(&humanMaterial);
    r.SetCastShadow(true);
  }
}

void HeadlessFrame(benchmark::State& state) {
  static double oneHuman = 0;
  if (!Surface()) {
    state.SkipWithError("no headless OpenGL ES 3 here");
    return;
  }
  const int humans = static_cast<int>(state.range(0));
  game::RegisterFigures();
  Screen::Set(Width, Height);
  anim::AnimatorController controller;
  controller.SetStates({{"Run", true, 1}});
  visual::Material tubeMaterial, humanMaterial;
  tubeMaterial.SetPattern(visual::MaterialPattern::Checker, {0.85f, 0.87f, 0.95f, 1}, {8, 0.25f});
  humanMaterial.SetColor({0.2f, 0.4f, 1, 1});
  humanMaterial.SetVertexShader("HumanFigure");
  Scene scene;
  BuildScene(scene, humans, controller, tubeMaterial, humanMaterial);
  scene.Step(1.0f / 60.0f);
  render::Renderer renderer;
  Surface()->Bind(Width, Height);
  renderer.Render(scene, Width, Height);
  render::Renderer::ReadPixels(1, 1);  // waits for the first frame: shaders and meshes are ready

  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(scene, Width, Height);
    render::Renderer::ReadPixels(1, 1);  // the frame is finished when its pixels can be read
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = seconds / static_cast<double>(state.iterations());
  if (humans == 1) oneHuman = perFrame;
  state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
  state.counters["ms"] = perFrame * 1000;
  if (oneHuman > 0) state.counters["vs1"] = perFrame / oneHuman;
}

BENCHMARK(HeadlessFrame)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
