#pragma once
#include <filesystem>
#include <fstream>

#include "devtools/FrameDriver.h"

namespace devtools {

// Writes the pointer of a run as JSON lines: first the screen size, then one line per pointer
// event with its frame, "down", "held" or "up", and the position in pixels from the bottom left.
// Frames without a pointer are left out. InputReplay reads the file back.
class InputRecorder : public FrameDriver {
 public:
  // Throws engine::Error when the file cannot be written.
  InputRecorder(const std::filesystem::path& file, int width, int height);

  // Writes the pointer as the coming step will see it: the frame's input is complete by now.
  void BeforeStep(engine::Scene& scene, int frame) override;

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace devtools
