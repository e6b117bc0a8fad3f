#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "devtools/FrameDriver.h"

namespace devtools {

// The drivers of a run, acting in the order they were added.
class FrameDrivers {
 public:
  void Add(std::unique_ptr<FrameDriver> driver) { drivers_.push_back(std::move(driver)); }
  // Each driver's BeforeStep in turn; false as soon as one of them has ended the run, and the
  // drivers after it do not act in that frame.
  bool BeforeStep(engine::Scene& scene, int frame);
  void AfterStep(engine::Scene& scene, int frame);
  // The highest of the drivers' exit codes.
  int ExitCode() const;

 private:
  std::vector<std::unique_ptr<FrameDriver>> drivers_;
};

}  // namespace devtools
