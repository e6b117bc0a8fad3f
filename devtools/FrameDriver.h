#pragma once

namespace engine {
class Scene;
}

namespace devtools {

// A developer tool that takes part in every frame of the game loop: the bot, a replay or a
// recording of the pointer, the count trace. The loop calls its drivers in the order it holds
// them, so the pointer a recorder writes is the one the bot or the replay has just set.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // After the frame's input began and the window's events were read, before the step.
  virtual void BeforeStep(engine::Scene&, int /*frame*/) {}
  // After the step, before the frame is drawn.
  virtual void AfterStep(engine::Scene&, int /*frame*/) {}
  // True once the driver has ended the run; the loop stops without stepping the frame.
  virtual bool Finished() const { return false; }
  // 0, or the exit status that what the driver saw gives the run.
  virtual int ExitCode() const { return 0; }
};

}  // namespace devtools
