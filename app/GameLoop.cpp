#include "app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "app/AutoplayBot.h"
#include "app/CountTrace.h"
#include "app/InputRecorder.h"
#include "app/InputReplay.h"
#include "app/SceneSetup.h"
#include "app/WindowIcon.h"
#include "Services/DesktopSocialSdk.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/HeadlessSurface.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

bool SavePicture(const std::string& path, int width, int height) {
  if (engine::render::WritePng(path, width, height, engine::render::Renderer::ReadPixels(width, height))) return true;
  engine::Log::Error("crowdslide: cannot write the screenshot " + path);
  return false;
}

// A new file name in the data folder for each F12 press.
std::string ScreenshotName(const std::filesystem::path& data) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path path = data / ("screenshot-" + std::string(stamp) + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = data / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  return path.string();
}

}  // namespace

int RunGame(const Options& options, const std::filesystem::path& /*assets*/, const std::filesystem::path& data) {
  using engine::platform::Window;
  std::unique_ptr<Window> window;
  std::unique_ptr<engine::render::HeadlessSurface> headless;
  bool screenshotKey = false;
  if (!options.headless) {
    try {
      window = std::make_unique<Window>(Window::Settings{"Crowd Slide", options.width, options.height, options.fullscreen});
    } catch (const engine::Error& e) {
      std::fprintf(stderr, "crowdslide: no display found (SDL: %s); run with --headless to play without a window\n",
                   e.what());
      return 1;
    }
    SetWindowIcon(*window);
    window->OnKey.Add([&](Window::Key key) {
      if (key == Window::Key::Fullscreen) window->ToggleFullscreen();
      if (key == Window::Key::Screenshot) screenshotKey = true;
      if (key == Window::Key::Mute) engine::audio::AudioSystem::SetMuted(!engine::audio::AudioSystem::Muted());
    });
    // Covered or minimised, the game stands still until the window comes back.
    window->OnShownChanged.Add([](bool shown) { Services::DesktopSocialSdk::WindowShown(shown); });
  } else {
    engine::Screen::Set(options.width, options.height);
    // Without a window, drawing costs time only when a picture or its figures are asked for.
    if (!options.screenshot.empty() || options.printStats) {
      std::string why;
      headless = engine::render::HeadlessSurface::Create(options.width, options.height, &why);
      if (!headless) {
        std::fprintf(stderr, "crowdslide: cannot draw without a window: %s\n", why.c_str());
        return 1;
      }
    }
  }
  std::unique_ptr<engine::render::Renderer> renderer;
  if (window || headless) renderer = std::make_unique<engine::render::Renderer>();

  std::unique_ptr<InputReplay> replay;
  std::unique_ptr<InputRecorder> recorder;
  try {
    if (!options.replay.empty()) replay = std::make_unique<InputReplay>(options.replay);
    if (!options.record.empty())
      recorder = std::make_unique<InputRecorder>(options.record, engine::Screen::Width(), engine::Screen::Height());
  } catch (const engine::Error& e) {
    std::fprintf(stderr, "crowdslide: %s\n", e.what());
    return 1;
  }
  std::unique_ptr<CountTrace> trace;
  if (options.traceCounts) trace = std::make_unique<CountTrace>();

  engine::audio::AudioSystem::OpenDefault(options.headless);
  auto scene = std::make_unique<engine::Scene>();
  if (!SetUpScene(*scene, options)) return 1;
  std::unique_ptr<AutoplayBot> bot;
  if (options.autoplay || options.checkLevels)
    bot = std::make_unique<AutoplayBot>(AutoplayBot::Settings{options.levels, options.checkLevels});
  // A screenshot without a frame count is of the first frame.
  const int frames = options.frames < 0 && !options.screenshot.empty() ? 1 : options.frames;
  constexpr float HeadlessStep = 1.0f / 60.0f;
  const auto pictureSize = [&] {
    return window ? std::pair{window->DrawableWidth(), window->DrawableHeight()} : std::pair{options.width, options.height};
  };
  int code = 0;
  bool screenshotDone = false;
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    engine::Input::BeginFrame();
    float dt = HeadlessStep;
    if (window) {
      if (!window->PumpEvents()) break;
      dt = std::min(window->FrameSeconds(), 0.1f);
    }
    if (bot) {
      bot->BeforeStep(*scene);
      if (bot->Finished()) break;
    }
    if (replay) replay->BeforeStep(frame);
    if (recorder) recorder->Record(frame);
    scene->Step(dt);
    if (trace) trace->AfterStep(*scene, frame);
    const bool last = frames >= 0 && frame + 1 == frames;
    const auto [width, height] = pictureSize();
    if (renderer && (window || options.printStats || last)) {
      if (headless) headless->Bind(width, height);
      renderer->Render(*scene, width, height);
      if (screenshotKey) {
        const std::string name = ScreenshotName(data);
        if (SavePicture(name, width, height)) engine::Log::Info("crowdslide: screenshot saved to " + name);
      }
      screenshotKey = false;
      if (last && !options.screenshot.empty()) {
        if (!SavePicture(options.screenshot, width, height)) code = 1;
        screenshotDone = true;
      }
    }
    if (window) {
      window->SwapBuffers();
      window->LimitFrameRate(engine::Time::TargetFrameRate());
    }
  }
  if (!screenshotDone && !options.screenshot.empty() && renderer) {
    // The run ended before the frame asked for (the bot finished, the window closed, --frames 0):
    // the picture is of the scene as the last frame left it.
    const auto [width, height] = pictureSize();
    if (headless) headless->Bind(width, height);
    renderer->Render(*scene, width, height);
    if (!SavePicture(options.screenshot, width, height)) code = 1;
  }
  if (bot) code = std::max(code, bot->ExitCode());
  if (options.printStats && renderer) std::printf("%s\n", renderer->Totals().ToJson().c_str());
  scene->Quit();
  scene.reset();
  engine::audio::AudioSystem::Use(nullptr);
  return code;
}

}  // namespace app
