// The real window on a private X server with no window manager; skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/platform/Window.h"
#include "tests/support/Spawn.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// An X server of the test's own for as long as it lives, on a display number it picks itself.
class PrivateXServer {
 public:
  PrivateXServer() {
    int report[2];
    if (pipe(report) != 0) return;
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(report[1]), "-screen", "0", "800x600x24",
                                     "-nolisten", "tcp"};
    pid_ = testing_support::SpawnQuietly(std::move(args));
    close(report[1]);
    // The server writes its display number once it accepts clients; the pipe closes if it fails.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(report[0], &c, 1) == 1 && c != '\n') number += c;
    close(report[0]);
    if (!number.empty()) display = ":" + number;
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  std::string display;  // empty when no server could be started

 private:
  pid_t pid_ = -1;
};

void RunFrames(engine::platform::Window& window, int frames) {
  for (int i = 0; i < frames; ++i) {
    window.PumpEvents();
    window.SwapBuffers();
  }
}

// The real window, on an X server of the test's own.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    if (server_.display.empty()) GTEST_SKIP() << "no Xvfb to open a window on";
    setenv("DISPLAY", server_.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
  }

 private:
  PrivateXServer server_;
#if defined(__SANITIZE_ADDRESS__)
  // SDL's D-Bus connection and the GL driver (unloaded before leaks are counted) keep some
  // memory of their own for the life of the process.
  __lsan::ScopedDisabler systemLibraries_;
#endif
};

// With no window manager a fullscreen request changes nothing on the screen, while SDL takes the
// display's size for the window's: the view must keep following the window as it really is.
TEST_F(Window, TheDrawableSizeIsTheWindowsOwnWhenFullscreenIsNotGranted) {
  engine::platform::Window window({"test", 200, 300, false});
  RunFrames(window, 3);
  EXPECT_EQ(window.DrawableWidth(), 200);
  EXPECT_EQ(window.DrawableHeight(), 300);
  window.ToggleFullscreen();
  RunFrames(window, 10);
  EXPECT_EQ(window.DrawableWidth(), 200);
  EXPECT_EQ(window.DrawableHeight(), 300);
}

// A key runs the action bound to it once per press: with Alt when its binding asks for Alt, with
// any modifiers otherwise, and not again while the key repeats.
TEST_F(Window, AKeyPressRunsItsBindingsAction) {
  std::vector<std::string> ran;
  auto run = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
  engine::platform::Window window({"test", 200, 300, false,
                                   {{"F11", false, run("F11")}, {"Return", true, run("Alt+Return")},
                                    {"M", false, run("M")}}});
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    Uint8 repeat;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {SDLK_F11, KMOD_NONE, 0, {"F11"}},
      {SDLK_F11, KMOD_LCTRL, 0, {"F11"}},
      {SDLK_F11, KMOD_NONE, 1, {}},
      {SDLK_RETURN, KMOD_NONE, 0, {}},
      {SDLK_RETURN, KMOD_RALT, 0, {"Alt+Return"}},
      {SDLK_m, KMOD_LSHIFT, 0, {"M"}},
      {SDLK_F12, KMOD_NONE, 0, {}},
  };
  for (const Case& c : cases) {
    ran.clear();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = c.key;
    event.key.keysym.mod = c.modifiers;
    event.key.repeat = c.repeat;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    window.PumpEvents();
    EXPECT_EQ(ran, c.ran) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers << ", repeat "
                          << int(c.repeat);
  }
}

// The app names its keys; a name the platform does not know is refused before any window opens.
TEST(WindowKeys, AKeyOfNoKnownNameIsRefused) {
  try {
    engine::platform::Window window({"test", 200, 300, false, {{"F11", false, [] {}}, {"Sprocket", true, [] {}}}});
    ADD_FAILURE() << "a binding of an unknown key was taken";
  } catch (const engine::Error& e) {
    EXPECT_EQ(std::string(e.what()), "no key is named \"Sprocket\"");
  }
}

}  // namespace
