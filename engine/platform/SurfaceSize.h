#pragma once

namespace engine::platform {

// The size in pixels of the surface the current OpenGL ES context draws into, as the driver has it
// now; false when there is no current EGL surface. Unlike a window system's own idea of the window,
// this follows every change, including one no event reports (fullscreen asked for with no window
// manager to grant it leaves the window as it was).
bool CurrentSurfaceSize(int& width, int& height);

}  // namespace engine::platform
