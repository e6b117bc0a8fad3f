#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace soundgen {

void Biquad::LowPass(double hz, double q) { Design(Shape::Low, hz, q); }
void Biquad::HighPass(double hz, double q) { Design(Shape::High, hz, q); }
void Biquad::BandPass(double hz, double q) { Design(Shape::Band, hz, q); }

void Biquad::Design(Shape shape, double hz, double q) {
  // Kept inside (0, Nyquist) and q above zero so the design never divides by zero.
  const double w = 2 * Pi * std::clamp(hz, 10.0, SampleRate * 0.45) / SampleRate;
  const double alpha = std::sin(w) / (2 * std::max(q, 0.05));
  const double cosw = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (shape) {
    case Shape::Low:
      b0 = b2 = (1 - cosw) / 2;
      b1 = 1 - cosw;
      break;
    case Shape::High:
      b0 = b2 = (1 + cosw) / 2;
      b1 = -(1 + cosw);
      break;
    case Shape::Band:
      b0 = alpha;
      b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cosw / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  // Transposed direct form II: stays quiet when the coefficients move.
  const double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

}  // namespace soundgen
