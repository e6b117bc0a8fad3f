#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "devtools/FrameDrivers.h"
#include "engine/platform/Window.h"

namespace engine {
class Scene;
namespace render {
class HeadlessSurface;
class Renderer;
}  // namespace render
}  // namespace engine

namespace app {

// The game's frames, one Step at a time, so that the desktop can run them in a loop and the
// browser from its own frame callback.
class GameLoop {
 public:
  // Opens the window or the headless target and loads the scene; Ready() tells whether that worked.
  GameLoop(const Options& options, const std::filesystem::path& data);
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  bool Ready() const { return ready_; }
  // One frame: input, the scene's step, drawing. False once the run is over (the window closed,
  // --frames reached, the bot finished).
  bool Step();
  // After the last step: the last screenshot, the figures, the scene's end; the exit code.
  int Finish();

 private:
  bool Open();
  // The keys of the game in this build, bound to what they do.
  std::vector<engine::platform::Window::KeyBinding> Keys();
  bool SavePicture(const std::string& path, int width, int height);
  std::pair<int, int> PictureSize() const;

  Options options_;
  std::filesystem::path data_;
  std::unique_ptr<engine::platform::Window> window_;
  std::unique_ptr<engine::render::HeadlessSurface> headless_;
  std::unique_ptr<engine::render::Renderer> renderer_;
  std::unique_ptr<engine::Scene> scene_;
  devtools::FrameDrivers drivers_;
  int frames_ = -1;
  int frame_ = 0;
  int code_ = 0;
  bool ready_ = false;
  bool screenshotDone_ = false;
  bool screenshotKey_ = false;
};

// Runs the game's frames until they end; returns the process exit code. In the browser the
// frames go on in the page after this returns control to it, and the call never comes back.
int RunGame(const Options& options, const std::filesystem::path& data);

}  // namespace app
