#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine::platform {

// The game's window: SDL2 with an OpenGL ES 3.0 context, portrait by default, resizable and
// high-DPI aware. Pumping its events feeds engine::Input and engine::Screen.
class Window {
 public:
  struct Settings {
    std::string title = "Crowd Slide";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
  };
  enum class Key { Fullscreen, Screenshot, Mute };

  // Opens the window; throws engine::Error with SDL's reason when no display is available.
  explicit Window(const Settings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the events queued since the last call; false once the player closed the window.
  bool PumpEvents();
  void SwapBuffers();
  void ToggleFullscreen();
  void SetIcon(int width, int height, const unsigned char* rgba);
  int DrawableWidth() const;
  int DrawableHeight() const;
  // Seconds since the previous call, measured with the performance counter.
  float FrameSeconds();
  // Waits so that frames do not come faster than `fps` (no wait for fps <= 0).
  void LimitFrameRate(int fps);

  Event<Key> OnKey;          // the game's keys: F11/Alt+Enter, F12, M
  Event<bool> OnShownChanged;  // false when minimised or unfocused, true when back

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::platform
