#pragma once

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator whose frequency may change every sample. Saw and square
// are band-limited (polyBLEP) so high notes do not alias into harsh whistles.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
  float Next(double hz);

 private:
  Wave wave_;
  double phase_;  // [0, 1)
};

}  // namespace soundgen
