// The browser's window: the page's canvas with a WebGL 2 context, through emscripten's html5
// events. The canvas fills the page, so page coordinates are canvas coordinates.
#include <emscripten/html5.h>
#include <strings.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"

namespace engine::platform {
namespace {
constexpr const char* Canvas = "#canvas";
}  // namespace

struct Window::Impl {
  // Pointer events wait for the next frame: the frame's input starts by clearing the last one's.
  enum class Pointer { Press, Move, Release };
  struct Queued {
    Pointer kind;
    double x, y;  // page coordinates
  };

  Window* owner = nullptr;
  std::vector<KeyBinding> keys;
  std::vector<Queued> queue;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  double lastMs = 0;
  int width = 1, height = 1;   // drawable pixels
  double cssWidth = 1, cssHeight = 1;
  bool fingerDown = false;
  long finger = 0;
  bool mouseDown = false;

  // Sizes the canvas's drawing buffer to its size on the page in device pixels, so that a phone
  // draws sharp; run every frame, which also follows resizing and turning the phone.
  void FitCanvas() {
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    if (cssWidth < 1) cssWidth = 1;
    if (cssHeight < 1) cssHeight = 1;
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = static_cast<int>(cssWidth * ratio + 0.5), h = static_cast<int>(cssHeight * ratio + 0.5);
    if (w != width || h != height) {
      width = w > 0 ? w : 1;
      height = h > 0 ? h : 1;
      emscripten_set_canvas_element_size(Canvas, width, height);
    }
    Screen::Set(width, height);
  }

  void Queue(Pointer kind, double x, double y) {
    // Moves in a row keep only the last, so a long wait between frames stores little.
    if (kind == Pointer::Move && !queue.empty() && queue.back().kind == Pointer::Move) queue.pop_back();
    queue.push_back({kind, x, y});
  }

  // Page coordinates to drawable pixels from the bottom.
  vec2 Pixel(double x, double y) const {
    return vec2(static_cast<float>(x * width / cssWidth), static_cast<float>(height - y * height / cssHeight));
  }

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& impl = *static_cast<Impl*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      const double x = static_cast<double>(t.clientX), y = static_cast<double>(t.clientY);
      // The first finger steers; others are ignored until it lifts.
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !impl.fingerDown) {
        impl.fingerDown = true;
        impl.finger = t.identifier;
        impl.Queue(Pointer::Press, x, y);
      } else if (impl.fingerDown && t.identifier == impl.finger) {
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
          impl.Queue(Pointer::Move, x, y);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
          impl.fingerDown = false;
          impl.Queue(Pointer::Release, x, y);
        }
      }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& impl = *static_cast<Impl*>(self);
    const double x = static_cast<double>(e->clientX), y = static_cast<double>(e->clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button != 0) return EM_FALSE;
        impl.mouseDown = true;
        impl.Queue(Pointer::Press, x, y);
        return EM_TRUE;
      case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button != 0 || !impl.mouseDown) return EM_FALSE;
        impl.mouseDown = false;
        impl.Queue(Pointer::Release, x, y);
        return EM_TRUE;
      default: impl.Queue(Pointer::Move, x, y); return EM_FALSE;
    }
  }

  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* self) {
    auto& impl = *static_cast<Impl*>(self);
    if (e->repeat || e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    for (const KeyBinding& binding : impl.keys)
      if (!binding.alt && strcasecmp(e->key, binding.key.c_str()) == 0) {
        binding.pressed();
        return EM_TRUE;
      }
    return EM_FALSE;
  }

  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<Impl*>(self)->owner->OnShownChanged.Raise(!e->hidden);
    return EM_FALSE;
  }

  static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    static_cast<Impl*>(self)->owner->OnShownChanged.Raise(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
  }
};

Window::Window(const Settings& settings) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->keys = settings.keys;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_FALSE;  // the same pixels as the desktop's context
  impl_->context = emscripten_webgl_create_context(Canvas, &attributes);
  if (impl_->context <= 0) throw Error("this browser has no WebGL 2");
  emscripten_webgl_make_context_current(impl_->context);

  Impl* self = impl_.get();
  emscripten_set_touchstart_callback(Canvas, self, EM_TRUE, &Impl::OnTouch);
  emscripten_set_touchmove_callback(Canvas, self, EM_TRUE, &Impl::OnTouch);
  emscripten_set_touchend_callback(Canvas, self, EM_TRUE, &Impl::OnTouch);
  emscripten_set_touchcancel_callback(Canvas, self, EM_TRUE, &Impl::OnTouch);
  // A press starts on the canvas; the drag and the release count anywhere on the page.
  emscripten_set_mousedown_callback(Canvas, self, EM_TRUE, &Impl::OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnKeyDown);
  emscripten_set_visibilitychange_callback(self, EM_TRUE, &Impl::OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &Impl::OnFocus);
  impl_->lastMs = emscripten_get_now();
  impl_->FitCanvas();
}

Window::~Window() {
  emscripten_html5_remove_all_event_listeners();
  if (impl_->context > 0) emscripten_webgl_destroy_context(impl_->context);
}

int Window::DrawableWidth() const { return impl_->width; }
int Window::DrawableHeight() const { return impl_->height; }

bool Window::PumpEvents() {
  impl_->FitCanvas();
  for (const Impl::Queued& e : impl_->queue) {
    const vec2 at = impl_->Pixel(e.x, e.y);
    switch (e.kind) {
      case Impl::Pointer::Press: Input::Press(at); break;
      case Impl::Pointer::Move: Input::Move(at); break;
      case Impl::Pointer::Release: Input::Release(at); break;
    }
  }
  impl_->queue.clear();
  return true;
}

// The browser shows the canvas when the frame's callback returns.
void Window::SwapBuffers() {}

void Window::ToggleFullscreen() {
  EmscriptenFullscreenChangeEvent status;
  if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen) {
    emscripten_exit_fullscreen();
  } else {
    // Browsers grant it only inside an input handler; the request waits for one when needed.
    emscripten_request_fullscreen(Canvas, EM_TRUE);
  }
}

// The page's icons are the favicon and the manifest's.
void Window::SetIcon(int, int, const unsigned char*) {}

float Window::FrameSeconds() {
  const double now = emscripten_get_now();
  const double seconds = (now - impl_->lastMs) / 1000.0;
  impl_->lastMs = now;
  return static_cast<float>(seconds);
}

// The browser paces the frames to the display.
void Window::LimitFrameRate(int) {}

}  // namespace engine::platform
