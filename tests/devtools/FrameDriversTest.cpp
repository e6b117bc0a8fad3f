#include "devtools/FrameDrivers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace {

// Writes down what the loop asked of it.
class Recording : public devtools::FrameDriver {
 public:
  Recording(std::string name, std::vector<std::string>& calls, int finishAt = -1, int code = 0)
      : name_(std::move(name)), calls_(calls), finishAt_(finishAt), code_(code) {}
  void BeforeStep(engine::Scene&, int frame) override {
    calls_.push_back(name_ + " before " + std::to_string(frame));
    finished_ = frame == finishAt_;
  }
  void AfterStep(engine::Scene&, int frame) override { calls_.push_back(name_ + " after " + std::to_string(frame)); }
  bool Finished() const override { return finished_; }
  int ExitCode() const override { return code_; }

 private:
  std::string name_;
  std::vector<std::string>& calls_;
  int finishAt_;
  int code_;
  bool finished_ = false;
};

// The drivers act in the order they were added; the one that ends the run stops the frame before
// the drivers after it act, and the run ends with the highest exit code any of them gives.
TEST(FrameDrivers, ActInOrderAndTheFirstToEndTheRunStopsTheFrame) {
  std::vector<std::string> calls;
  devtools::FrameDrivers drivers;
  drivers.Add(std::make_unique<Recording>("bot", calls, 1, 1));
  drivers.Add(std::make_unique<Recording>("recorder", calls));
  drivers.Add(std::make_unique<Recording>("trace", calls, -1, 0));
  engine::Scene scene;
  EXPECT_TRUE(drivers.BeforeStep(scene, 0));
  drivers.AfterStep(scene, 0);
  EXPECT_FALSE(drivers.BeforeStep(scene, 1));
  EXPECT_EQ(calls, (std::vector<std::string>{"bot before 0", "recorder before 0", "trace before 0", "bot after 0",
                                             "recorder after 0", "trace after 0", "bot before 1"}));
  EXPECT_EQ(drivers.ExitCode(), 1);
  EXPECT_EQ(devtools::FrameDrivers().ExitCode(), 0);
}

}  // namespace
