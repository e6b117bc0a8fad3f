#pragma once
#include <filesystem>
#include <vector>

#include "devtools/FrameDriver.h"
#include "engine/math/Math.h"

namespace devtools {

// Plays a file written by InputRecorder in place of the mouse: before each step it sets the
// pointer exactly as the recorded frame saw it, whatever the mouse did. Positions are scaled
// when the screen is not the recorded size.
class InputReplay : public FrameDriver {
 public:
  // Reads and checks the whole file; throws engine::Error "FILE:LINE: what is wrong".
  explicit InputReplay(const std::filesystem::path& file);

  void BeforeStep(engine::Scene& scene, int frame) override;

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

}  // namespace devtools
