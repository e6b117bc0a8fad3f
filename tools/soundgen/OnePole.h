#pragma once

namespace soundgen {

// A gentle 6 dB/octave filter; the high pass is what the low pass takes away.
class OnePole {
 public:
  explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double cutoffHz);
  float LowPass(float x);
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float coefficient_ = 0;
  float state_ = 0;
};

}  // namespace soundgen
