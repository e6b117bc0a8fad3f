#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Clips.h"
#include "Envelope.h"
#include "Note.h"
#include "OnePole.h"
#include "Oscillator.h"

namespace soundgen {

// Played for every human that passes a gate, so both are short and light.

// A quick major arpeggio upwards with a sparkle an octave above: something was gained.
Sound AddUnits() {
  const double length = 0.42;
  const double noteGap = 0.05;
  const double notes[] = {NoteHz("C6"), NoteHz("E6"), NoteHz("G6"), NoteHz("C7")};
  Mono out(Samples(length), 0.0f);
  for (int n = 0; n < 4; ++n) {
    Oscillator square(Wave::Square), sparkle(Wave::Sine);
    OnePole soften(5000);
    const double start = n * noteGap;
    for (std::size_t i = Samples(start); i < out.size(); ++i) {
      const double t = SecondsAt(i) - start;
      const double level = std::min(t / 0.002, 1.0) * Decay(t, n == 3 ? 0.12 : 0.05);
      const double tone = 0.6 * soften.LowPass(square.Next(notes[n])) + 0.4 * sparkle.Next(2 * notes[n]);
      out[i] += static_cast<float>(tone * level * Taper(SecondsAt(i), length));
    }
  }
  return {out};
}

// A "bwooop" that drops two octaves with a wobble while its filter closes: something was lost.
Sound LoseUnits() {
  const Adsr envelope{0.005, 0.1, 0.8, 0.1};
  const double held = 0.32;
  Mono out(Samples(envelope.Length(held)));
  Oscillator low(Wave::Square), high(Wave::Square, 0.5);
  Biquad filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double hz = 520 * std::exp2(-2 * t / 0.38) * (1 + 0.03 * std::sin(2 * Pi * 12 * t));
    if (i % 16 == 0) filter.LowPass(400 + 2100 * Decay(t, 0.15), 2.0);
    const float tone = filter.Process(0.5f * low.Next(hz) + 0.5f * high.Next(hz * 0.997));
    out[i] = static_cast<float>(tone * envelope.At(t, held));
  }
  return {out};
}

}  // namespace soundgen
