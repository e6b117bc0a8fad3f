#pragma once
#include <utility>
#include <vector>

#include "Envelope.h"
#include "Rng.h"
#include "Signal.h"

namespace soundgen {

// The first three resonances of the mouth, in Hz; they make a buzz sound like a vowel.
struct Vowel {
  double f1, f2, f3;
};

namespace vowels {
inline constexpr Vowel A{800, 1150, 2900};
inline constexpr Vowel E{530, 1840, 2480};
inline constexpr Vowel I{270, 2290, 3010};
inline constexpr Vowel O{450, 800, 2830};
inline constexpr Vowel U{325, 700, 2530};
}  // namespace vowels

// One cartoon voice: a sawtooth buzz with breath noise through moving formants. Pitch and
// vowel are keyed over time (seconds from the start) and glide between keys.
struct VoiceShape {
  double held = 1;
  std::vector<std::pair<double, double>> pitch;  // Hz
  std::vector<std::pair<double, Vowel>> vowels;
  double vibratoHz = 5.5;
  double vibratoDepth = 0.02;  // fraction of the pitch
  double formantScale = 1;     // above 1 sounds smaller: a child or a cartoon
  double breath = 0.1;
  Adsr envelope{0.03, 0.1, 0.8, 0.2};
};

Mono Sing(const VoiceShape& shape, Rng& rng);

}  // namespace soundgen
