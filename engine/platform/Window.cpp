/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into pointer input, key
 * callbacks and OnShownChanged. PumpEvents empties the event queue first and reads the drawable
 * size afterwards, so pointer positions use the size from the read before. FrameSeconds and
 * LimitFrameRate share one counter: the first moves it to now, the second waits until a frame's
 * time has passed since then.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/SurfaceSize.h"

namespace engine::platform {

struct Window::Impl {
  // A key binding with its name already resolved to SDL's key code, so each key press compares
  // numbers.
  struct Binding {
    SDL_Keycode key;
    bool alt;
    std::function<void()> pressed;
  };
  std::vector<Binding> keys;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The performance counter at the last FrameSeconds call, or at construction before the first.
  Uint64 lastCounter = 0;
  bool fullscreen = false;
  bool pointerFromTouch = false;
  // Means something only while fingerDown is true.
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  int drawableWidth = 1, drawableHeight = 1;

  // Read from the GL surface itself where it can be: SDL's figure is only as new as the last size
  // event, and no event comes when a request to change the size is silently not granted.
  void ReadDrawableSize() {
    // SDL's figure goes in first as the fallback, because CurrentSurfaceSize leaves both values
    // alone when it fails.
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    CurrentSurfaceSize(drawableWidth, drawableHeight);
  }
};

Window::Window(const Settings& settings) : impl_(std::make_unique<Impl>()) {
  for (const KeyBinding& binding : settings.keys) {
    const SDL_Keycode key = SDL_GetKeyFromName(binding.key.c_str());
    // Thrown before SDL is started, so there is nothing to shut down yet.
    if (key == SDLK_UNKNOWN) throw Error("no key is named \"" + binding.key + "\"");
    impl_->keys.push_back({key, binding.alt, binding.pressed});
  }
  // Otherwise SDL can make up mouse events from touches and touches from the mouse, and one press
  // would arrive twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // EGL under X11 as elsewhere, so that the surface's own size can be asked for.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw Error(SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing; only take them when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error("no display, only the " + driver + " video driver");
  }
  // These must be set before the window is created, since SDL chooses the window's pixel format
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Remembered so that the first ToggleFullscreen goes the other way.
  impl_->fullscreen = settings.fullscreen;
  impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
  if (!impl_->window) {
    // Copied before the clean-up, whose own SDL calls may replace the error text. The clean-up is
    // done here because the destructor does not run when a constructor throws.
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error(why);
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error("no OpenGL ES 3.0 context: " + why);
  }
  // Asks SwapBuffers to wait for the display's refresh; a driver that refuses is not an error.
  SDL_GL_SetSwapInterval(1);
  impl_->lastCounter = SDL_GetPerformanceCounter();
  impl_->ReadDrawableSize();
  Screen::Set(DrawableWidth(), DrawableHeight());
}

Window::~Window() {
  // Taken down in the reverse order of creation: the context needs its window, and both need the
  // video subsystem.
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::DrawableWidth() const { return impl_->drawableWidth; }

int Window::DrawableHeight() const { return impl_->drawableHeight; }

// Returns false once a quit event was seen, though the rest of the queue is still handled.
bool Window::PumpEvents() {
  // Window coordinates are points; the pointer is reported in drawable pixels from the bottom. The
  // pixels per point come from SDL's two figures, which are always of the same moment.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  const float sx = static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
  const float sy = static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
  // SDL counts y from the top, so it is flipped. With 2 pixels per point and a drawable 1200 high,
  // y 100 becomes 1200 - 200 = 1000.
  auto pixel = [&](float x, float y) { return vec2(x * sx, static_cast<float>(DrawableHeight()) - y * sy); };
  // SDL gives finger positions as fractions of the window, so they scale by the drawable size
  // without the points.
  auto touchPixel = [&](float nx, float ny) {
    return vec2(nx * static_cast<float>(DrawableWidth()), (1 - ny) * static_cast<float>(DrawableHeight()));
  };

  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::Press(pixel(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::Release(pixel(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION: Input::Move(pixel(float(e.motion.x), float(e.motion.y))); break;
      case SDL_FINGERDOWN:
        // The first finger down owns the pointer until it lifts; other fingers neither press, move
        // nor release it.
        if (!impl_->fingerDown) {
          impl_->fingerDown = true;
          impl_->finger = e.tfinger.fingerId;
          Input::Press(touchPixel(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) Input::Move(touchPixel(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) {
          impl_->fingerDown = false;
          Input::Release(touchPixel(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_KEYDOWN:
        // A held key repeats, which would fire a toggle over and over.
        if (e.key.repeat) break;
        // The first match wins, and a binding without alt also matches while Alt is held. An Alt
        // binding must therefore be listed before a plain one for the same key.
        for (const Impl::Binding& binding : impl_->keys)
          if (e.key.keysym.sym == binding.key && (!binding.alt || (e.key.keysym.mod & KMOD_ALT))) {
            binding.pressed();
            break;
          }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
          // One change can bring several of these events, such as minimizing and losing focus, so
          // listeners may get the same value twice in a row.
          case SDL_WINDOWEVENT_FOCUS_LOST: OnShownChanged.Raise(false); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_FOCUS_GAINED: OnShownChanged.Raise(true); break;
          default: break;
        }
        break;
      default: break;
    }
  }
  impl_->ReadDrawableSize();
  Screen::Set(DrawableWidth(), DrawableHeight());
  return open;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void Window::ToggleFullscreen() {
  impl_->fullscreen = !impl_->fullscreen;
  // The desktop variant keeps the display's current mode and covers it; 0 goes back to a window.
  // Screen gets the new size from PumpEvents.
  SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(int width, int height, const unsigned char* rgba) {
  // The surface borrows the caller's pixels, so they must stay valid through this call. Rows are
  // packed with no padding, four bytes a pixel in the order red, green, blue, alpha.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(impl_->window, s);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(s);
}

// Returns the whole time since the last call, however long, so a stall shows up as one large step.
float Window::FrameSeconds() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - impl_->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  impl_->lastCounter = now;
  return static_cast<float>(seconds);
}

// Waits out the rest of the frame counted from the last FrameSeconds call, so work done since then
// is included. Zero or less means no limit.
void Window::LimitFrameRate(int fps) {
  if (fps <= 0) return;
  const double frame = 1.0 / fps;
  for (;;) {
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - impl_->lastCounter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (elapsed >= frame) return;
    const double left = frame - elapsed;
    // A sleep may overrun, so it aims to wake 1 ms early and the loop spins through the rest. At
    // 60 fps with 10 ms gone, 6.7 ms are left and it sleeps for 5.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
  }
}

}  // namespace engine::platform
