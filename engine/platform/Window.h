#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine::platform {

// A game's window: SDL2 with an OpenGL ES 3.0 context, resizable and high-DPI aware; in the
// browser the page's canvas. Pumping its events feeds engine::Input and engine::Screen, and runs
// the actions bound to the keys pressed.
class Window {
 public:
  struct KeyBinding {
    // The key's name as SDL names it on the desktop ("Escape", "Return", "A") and as the
    // browser's key events name it there ("Escape", "Enter", "a"); letters match in either case.
    std::string key;
    // Only with Alt held. Without it the other modifiers do not matter on the desktop; in the
    // browser a key held with Ctrl, Alt or Meta is always left to the browser.
    bool alt = false;
    std::function<void()> pressed;
  };
  struct Settings {
    std::string title;  // the desktop window's; the page has its own
    int width;
    int height;
    bool fullscreen = false;
    std::vector<KeyBinding> keys;
  };

  // Opens the window; throws engine::Error with SDL's reason when no display is available, or
  // naming a binding's key when no key has that name.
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

  Event<bool> OnShownChanged;  // false when minimised or unfocused, true when back

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::platform
