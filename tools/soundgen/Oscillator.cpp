/*
 * Turns a running phase into one waveform sample per call, rounding off the jumps of saw and
 * square, then advances the phase for the next call.
 */
#include "Oscillator.h"

#include <cmath>

#include "Signal.h"

namespace soundgen {
namespace {

// Smooths the jump of a naive wave at phase 0 over one sample on each side.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

float Oscillator::Next(double hz) {
  // Capping the step at half a cycle keeps PolyBlep's two ranges from overlapping and lets one
  // subtraction bring the phase back below 1.
  const double step = std::fmin(std::fabs(hz) / SampleRate, 0.5);
  double value = 0;
  switch (wave_) {
    case Wave::Sine:
      value = std::sin(2 * Pi * phase_);
      break;
    case Wave::Triangle:
      value = 1 - 4 * std::fabs(phase_ - 0.5);
      break;
    case Wave::Saw:
      value = 2 * phase_ - 1 - PolyBlep(phase_, step);
      break;
    case Wave::Square: {
      // Moves the falling edge at 0.5 to phase 0, where PolyBlep expects a jump.
      const double half = std::fmod(phase_ + 0.5, 1.0);
      value = (phase_ < 0.5 ? 1 : -1) + PolyBlep(phase_, step) - PolyBlep(half, step);
      break;
    }
  }
  phase_ += step;
  if (phase_ >= 1) phase_ -= 1;
  return static_cast<float>(value);
}

}  // namespace soundgen
