/*
 * Mixes the channels to mono, filters them and keeps every second sample, computing the filter
 * only at the samples it keeps. The first channel sets the length, so the others must be at least
 * as long.
 */
#include "HalfRate.h"

#include <cmath>

namespace soundgen {

Mono HalfRateMono(const Sound& sound, bool loops) {
  const std::size_t n = sound.empty() ? 0 : sound[0].size();
  Mono mixed(n, 0.0f);
  for (const Mono& channel : sound)
    for (std::size_t i = 0; i < n; ++i) mixed[i] += channel[i] / static_cast<float>(sound.size());

  // A windowed-sinc low-pass at a quarter of the rate: the new rate's Nyquist frequency.
  constexpr int Half = 24;
  double taps[2 * Half + 1];
  double sum = 0;
  for (int k = -Half; k <= Half; ++k) {
    // At k = 0 the quotient would be 0/0; its limit is 0.5.
    const double sinc = k == 0 ? 0.5 : std::sin(Pi * k / 2.0) / (Pi * k);
    const double window = 0.42 + 0.5 * std::cos(Pi * k / Half) + 0.08 * std::cos(2 * Pi * k / Half);
    taps[k + Half] = sinc * window;
    sum += taps[k + Half];
  }
  const auto length = static_cast<long>(n);
  Mono out;
  out.reserve(n / 2);
  // An odd last sample gets no output of its own, so 5 samples give 2, but a single sample still
  // gives 1.
  for (long i = 0; i + 1 < length || (i < length && n == 1); i += 2) {
    double acc = 0;
    for (int k = -Half; k <= Half; ++k) {
      long at = i + k;
      // The remainder of a negative number is negative in C++, hence the added length: in a loop
      // of 100, -3 becomes 97.
      if (loops) at = ((at % length) + length) % length;
      if (at < 0 || at >= length) continue;
      acc += taps[k + Half] * mixed[static_cast<std::size_t>(at)];
    }
    // Dividing by the tap sum keeps a constant level unchanged.
    out.push_back(static_cast<float>(acc / sum));
  }
  return out;
}

}  // namespace soundgen
