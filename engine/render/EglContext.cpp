/*
 * Sets up a current OpenGL ES 3 context that needs no window, and takes it down again. Create
 * climbs through EGL in a fixed order: platform, display, configuration, API, context, current. A
 * step that fails reports through Fail and returns null. Once the display works, a half-built
 * object holds what exists so far, so an early return cleans up through the destructor.
 */
#include "engine/render/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace engine::render {
namespace {

// Reading the EGL error also resets it, so this has to run before another EGL call follows the one
// that failed.
void Fail(std::string* why, const std::string& text) {
  char code[32];
  std::snprintf(code, sizeof code, " (EGL error 0x%04X)", static_cast<unsigned>(eglGetError()));
  if (why) *why = text + code;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::Create(std::string* why) {
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!extensions || std::string(extensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
    Fail(why, "EGL has no surfaceless platform (Mesa's libEGL is needed)");
    return nullptr;
  }
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    Fail(why, "eglGetPlatformDisplayEXT is missing");
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    Fail(why, "the surfaceless EGL display does not initialise");
    return nullptr;
  }
  auto context = std::unique_ptr<EglContext>(new EglContext);
  context->display_ = display;
  // The surface type has to be named: left out, it defaults to window surfaces.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    Fail(why, "no EGL configuration renders OpenGL ES 3");
    return nullptr;
  }
  // eglCreateContext creates for the API bound at that moment, so this comes first.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    Fail(why, "EGL does not offer OpenGL ES");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext gl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (gl == EGL_NO_CONTEXT) {
    Fail(why, "no OpenGL ES 3.0 context");
    return nullptr;
  }
  // Stored before the context is made current, so that a failure there still destroys it.
  context->context_ = gl;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, gl)) {
    Fail(why, "the context cannot be made current without a surface");
    return nullptr;
  }
  return context;
}

EglContext::~EglContext() {
  if (!display_) return;
  // Released first, because EGL puts off destroying a context while it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  // The display stays initialised: terminating it unloads the driver, and a driver that is
  // unloaded leaves its own small allocations looking lost to leak checkers.
}

}  // namespace engine::render
