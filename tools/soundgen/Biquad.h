#pragma once

namespace soundgen {

// A resonant two-pole filter (the usual cookbook designs). The shape may be set again every
// few samples to sweep it; the state carries over so a sweep does not click.
class Biquad {
 public:
  void LowPass(double hz, double q);
  void HighPass(double hz, double q);
  // Unity gain at the centre; q is centre over bandwidth.
  void BandPass(double hz, double q);
  float Process(float x);

 private:
  enum class Shape { Low, High, Band };
  void Design(Shape shape, double hz, double q);

  // Double precision keeps low cut-offs stable.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
