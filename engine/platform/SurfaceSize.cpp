/*
 * Asks EGL for the size of the calling thread's current draw surface.
 */
#include "engine/platform/SurfaceSize.h"

#include <EGL/egl.h>

namespace engine::platform {

bool CurrentSurfaceSize(int& width, int& height) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint w = 0, h = 0;
  if (!eglQuerySurface(display, surface, EGL_WIDTH, &w) || !eglQuerySurface(display, surface, EGL_HEIGHT, &h))
    return false;
  if (w <= 0 || h <= 0) return false;
  // Written only once both figures are known and positive, so on failure the caller keeps the
  // values it passed in.
  width = w;
  height = h;
  return true;
}

}  // namespace engine::platform
