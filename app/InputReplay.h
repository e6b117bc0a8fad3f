#pragma once
#include <filesystem>
#include <vector>

#include "engine/math/Math.h"

namespace app {

// Plays a file written by InputRecorder in place of the mouse: before each step it sets the
// pointer exactly as the recorded frame saw it, whatever the mouse did. Positions are scaled
// when the screen is not the recorded size.
class InputReplay {
 public:
  // Reads and checks the whole file; throws engine::Error "FILE:LINE: what is wrong".
  explicit InputReplay(const std::filesystem::path& file);

  // Call after the frame's input began and the window's events were read, before the step.
  void BeforeStep(int frame);

 private:
  enum class Kind { Down, Held, Up };
  struct Event {
    int frame;
    Kind kind;
    engine::vec2 position;
  };

  engine::vec2 Scaled(engine::vec2 recorded) const;

  std::vector<Event> events_;
  engine::vec2 screen_{1};
  size_t next_ = 0;
  bool pressed_ = false;
  engine::vec2 last_{0};
};

}  // namespace app
