/*
 * Smooths a signal by moving its state a fixed fraction towards each input sample.
 */
#include "OnePole.h"

#include <cmath>

#include "Signal.h"

namespace soundgen {

void OnePole::SetCutoff(double cutoffHz) {
  // The fraction stays between 0 and 1, so the state cannot overshoot; a cut-off of zero or less
  // freezes it.
  coefficient_ = static_cast<float>(1 - std::exp(-2 * Pi * std::fmax(cutoffHz, 0.0) / SampleRate));
}

float OnePole::LowPass(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

}  // namespace soundgen
