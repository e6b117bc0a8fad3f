#include "app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "app/LogFiles.h"
#include "app/SceneSetup.h"
#include "app/WindowIcon.h"
#include "Services/DesktopSocialSdk.h"
#include "devtools/AutoplayBot.h"
#include "devtools/CountTrace.h"
#include "devtools/CrowdFill.h"
#include "devtools/InputRecorder.h"
#include "devtools/InputReplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/HeadlessSurface.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

constexpr float HeadlessStep = 1.0f / 60.0f;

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

GameLoop::GameLoop(const Options& options, const std::filesystem::path& data) : options_(options), data_(data) {
  ready_ = Open();
  if (!ready_) code_ = 1;
}

GameLoop::~GameLoop() = default;

bool GameLoop::SavePicture(const std::string& path, int width, int height) {
  if (engine::render::WritePng(path, width, height, engine::render::Renderer::ReadPixels(width, height))) return true;
  engine::Log::Error("crowdslide: cannot write the screenshot " + path);
  return false;
}

std::pair<int, int> GameLoop::PictureSize() const {
  return window_ ? std::pair{window_->DrawableWidth(), window_->DrawableHeight()} : std::pair{options_.width, options_.height};
}

std::vector<engine::platform::Window::KeyBinding> GameLoop::Keys() {
  auto fullscreen = [this] { window_->ToggleFullscreen(); };
  auto mute = [] { engine::audio::AudioSystem::SetMuted(!engine::audio::AudioSystem::Muted()); };
#ifdef __EMSCRIPTEN__
  // The browser keeps F12 for its own tools; F toggles fullscreen as well as F11.
  return {{"F11", false, fullscreen}, {"F", false, fullscreen}, {"M", false, mute}};
#else
  return {{"F11", false, fullscreen}, {"Return", true, fullscreen}, {"F12", false, [this] { screenshotKey_ = true; }},
          {"M", false, mute}};
#endif
}

bool GameLoop::Open() {
  using engine::platform::Window;
  if (!options_.headless) {
    try {
      window_ = std::make_unique<Window>(
          Window::Settings{"Crowd Slide", options_.width, options_.height, options_.fullscreen, Keys()});
    } catch (const engine::Error& e) {
      std::fprintf(stderr, "crowdslide: no display found (%s); run with --headless to play without a window\n",
                   e.what());
      return false;
    }
    SetWindowIcon(*window_);
    // Covered or minimised, the game stands still until the window comes back.
    window_->OnShownChanged.Add([](bool shown) { Services::DesktopSocialSdk::WindowShown(shown); });
  } else {
    engine::Screen::Set(options_.width, options_.height);
    // Without a window, drawing costs time only when a picture or its figures are asked for.
    if (!options_.screenshot.empty() || options_.printStats) {
      std::string why;
      headless_ = engine::render::HeadlessSurface::Create(options_.width, options_.height, &why);
      if (!headless_) {
        std::fprintf(stderr, "crowdslide: cannot draw without a window: %s\n", why.c_str());
        return false;
      }
    }
  }
  if (window_ || headless_) renderer_ = std::make_unique<engine::render::Renderer>();

  // Made before the scene is loaded, so that a pointer file that cannot be used ends the run at
  // once; they act in this order, so the recorder writes the pointer the bot or the replay set.
  try {
    if (options_.autoplay || options_.checkLevels)
      drivers_.Add(std::make_unique<devtools::AutoplayBot>(
          devtools::AutoplayBot::Settings{options_.levels, options_.checkLevels}));
    if (options_.crowd > 0) drivers_.Add(std::make_unique<devtools::CrowdFill>(options_.crowd));
    if (!options_.replay.empty()) drivers_.Add(std::make_unique<devtools::InputReplay>(options_.replay));
    if (!options_.record.empty())
      drivers_.Add(std::make_unique<devtools::InputRecorder>(options_.record, engine::Screen::Width(),
                                                             engine::Screen::Height()));
    if (options_.traceCounts) drivers_.Add(std::make_unique<devtools::CountTrace>());
  } catch (const engine::Error& e) {
    std::fprintf(stderr, "crowdslide: %s\n", e.what());
    return false;
  }
  engine::audio::AudioSystem::OpenDefault(options_.headless);
  scene_ = std::make_unique<engine::Scene>();
  if (!SetUpScene(*scene_, options_)) return false;
  // A screenshot without a frame count is of the first frame.
  frames_ = options_.frames < 0 && !options_.screenshot.empty() ? 1 : options_.frames;
  // The first frame's step is the time from here, not the loading since the window opened.
  if (window_) window_->FrameSeconds();
  return true;
}

bool GameLoop::Step() {
  if (frames_ >= 0 && frame_ >= frames_) return false;
  engine::Input::BeginFrame();
  float dt = HeadlessStep;
  if (window_) {
    if (!window_->PumpEvents()) return false;
    dt = std::min(window_->FrameSeconds(), 0.1f);
  }
  if (!drivers_.BeforeStep(*scene_, frame_)) return false;
  scene_->Step(dt);
  drivers_.AfterStep(*scene_, frame_);
  const bool last = frames_ >= 0 && frame_ + 1 == frames_;
  const auto [width, height] = PictureSize();
  if (renderer_ && (window_ || options_.printStats || last)) {
    if (headless_) headless_->Bind(width, height);
    renderer_->Render(*scene_, width, height);
    if (screenshotKey_) {
      const std::string name = ScreenshotName(data_);
      if (SavePicture(name, width, height)) engine::Log::Info("crowdslide: screenshot saved to " + name);
    }
    screenshotKey_ = false;
    if (last && !options_.screenshot.empty()) {
      if (!SavePicture(options_.screenshot, width, height)) code_ = 1;
      screenshotDone_ = true;
    }
  }
  if (window_) {
    window_->SwapBuffers();
    window_->LimitFrameRate(engine::Time::TargetFrameRate());
  }
  ++frame_;
  return true;
}

int GameLoop::Finish() {
  if (!ready_) return code_;
  if (!screenshotDone_ && !options_.screenshot.empty() && renderer_) {
    // The run ended before the frame asked for (the bot finished, the window closed, --frames 0):
    // the picture is of the scene as the last frame left it.
    const auto [width, height] = PictureSize();
    if (headless_) headless_->Bind(width, height);
    renderer_->Render(*scene_, width, height);
    if (!SavePicture(options_.screenshot, width, height)) code_ = 1;
  }
  code_ = std::max(code_, drivers_.ExitCode());
  if (options_.printStats && renderer_) std::printf("%s\n", renderer_->Totals().ToJson().c_str());
  scene_->Quit();
  scene_.reset();
  engine::audio::AudioSystem::Use(nullptr);
  return code_;
}

int RunGame(const Options& options, const std::filesystem::path& data) {
  // On the heap, since in the browser the frames outlive this call's stack.
  auto loop = std::make_unique<GameLoop>(options, data);
  if (!loop->Ready()) return loop->Finish();
  GameLoop* running = loop.get();
  engine::platform::RunFrames([running] { return running->Step(); }, LogFailure);
  return loop->Finish();
}

}  // namespace app
