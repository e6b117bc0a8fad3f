#include <emscripten.h>

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameDriver.h"

namespace engine::platform {
namespace {

// The page's hooks (web/index.html, web/pre.js).
EM_JS(void, PageStopped, (const char* why), { if (Module.stopped) Module.stopped(UTF8ToString(why)); });
EM_JS(void, PageFrameDone, (double clock), { if (Module.frameDone) Module.frameDone(clock); });

std::function<bool()>& Step() {
  static std::function<bool()> step;
  return step;
}

void Stop(const char* why) {
  emscripten_cancel_main_loop();
  // The page shows why the game stopped instead of a canvas that no longer moves.
  PageStopped(why);
}

void Frame() {
  bool more = false;
  try {
    more = Step()();
  } catch (const std::exception& e) {
    Log::Error(std::string("crowdslide: ") + e.what());
    Stop(e.what());
    return;
  }
  // What the frame stored goes on to IndexedDB, and the page learns that a frame was drawn and
  // how far the game's own clock (its frames' steps, unscaled) has gone.
  PageFrameDone(Time::RealTimePrecise());
  if (!more) Stop("");
}

}  // namespace

void RunFrames(std::function<bool()> step) {
  Step() = std::move(step);
  // Called from the browser's animation frames; the stack of this call is given up, not returned.
  emscripten_set_main_loop(&Frame, 0, 1);
}

}  // namespace engine::platform
