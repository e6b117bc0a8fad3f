#include <emscripten.h>

#include <exception>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"

namespace engine::platform {
namespace {

// The page's hooks (web/index.html, web/pre.js).
EM_JS(void, PageStopped, (const char* why), { if (Module.stopped) Module.stopped(UTF8ToString(why)); });
EM_JS(void, PageFrameDone, (double clock), { if (Module.frameDone) Module.frameDone(clock); });

struct Frames {
  std::function<bool()> step;
  std::function<void(const std::exception&)> failed;
};

Frames& Running() {
  static Frames frames;
  return frames;
}

void Stop(const char* why) {
  emscripten_cancel_main_loop();
  // The page shows why the game stopped instead of a canvas that no longer moves.
  PageStopped(why);
}

void Frame() {
  bool more = false;
  try {
    more = Running().step();
  } catch (const std::exception& e) {
    Running().failed(e);
    Stop(e.what());
    return;
  }
  // What the frame stored goes on to IndexedDB, and the page learns that a frame was drawn and
  // how far the game's own clock (its frames' steps, unscaled) has gone.
  PageFrameDone(Time::RealTimePrecise());
  if (!more) Stop("");
}

}  // namespace

void RunFrames(std::function<bool()> step, std::function<void(const std::exception&)> failed) {
  Running() = {std::move(step), std::move(failed)};
  // Called from the browser's animation frames; the stack of this call is given up, not returned.
  emscripten_set_main_loop(&Frame, 0, 1);
}

}  // namespace engine::platform
