#include "app/GameLoop.h"

#include <cstdio>
#include <algorithm>
#include <memory>

#include "app/SceneSetup.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace app {

int RunGame(const Options& options, const std::filesystem::path& /*assets*/, const std::filesystem::path& /*data*/) {
  std::unique_ptr<engine::platform::Window> window;
  if (!options.headless) {
    try {
      window = std::make_unique<engine::platform::Window>(
          engine::platform::Window::Settings{"Crowd Slide", options.width, options.height, options.fullscreen});
    } catch (const engine::Error& e) {
      std::fprintf(stderr, "crowdslide: no display found (SDL: %s); run with --headless to play without a window\n",
                   e.what());
      return 1;
    }
    window->OnKey.Add([&](engine::platform::Window::Key key) {
      if (key == engine::platform::Window::Key::Fullscreen) window->ToggleFullscreen();
    });
  } else {
    engine::Screen::Set(options.width, options.height);
  }

  auto scene = std::make_unique<engine::Scene>();
  if (!SetUpScene(*scene, options)) return 1;
  constexpr float HeadlessStep = 1.0f / 60.0f;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    engine::Input::BeginFrame();
    float dt = HeadlessStep;
    if (window) {
      if (!window->PumpEvents()) break;
      dt = std::min(window->FrameSeconds(), 0.1f);
    }
    scene->Step(dt);
    if (window) {
      window->SwapBuffers();
      window->LimitFrameRate(engine::Time::TargetFrameRate());
    }
  }
  scene->Quit();
  scene.reset();
  return 0;
}

}  // namespace app
