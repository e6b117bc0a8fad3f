#pragma once

namespace engine::platform {
class Window;
}

namespace app {

// Puts the icon the build draws (icon.png among the generated assets) on the window; without the
// file the window keeps the system's default icon.
void SetWindowIcon(engine::platform::Window& window);

}  // namespace app
