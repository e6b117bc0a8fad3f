#pragma once
#include <functional>

#include "Signal.h"

namespace soundgen {

// Renders one note of `hz` held for `held` seconds, with its ring-out appended.
using Instrument = std::function<Mono(double hz, double held, float velocity)>;

// Round, plucked bass with a filter that snaps shut.
Mono Bass(double hz, double held, float velocity);
// Soft marimba-like pluck for gentle melodies.
Mono Pluck(double hz, double held, float velocity);
// Warm detuned chord wash with a slow swell.
Mono Pad(double hz, double held, float velocity);
// Bright buzzy lead with delayed vibrato, for lively tunes.
Mono Lead(double hz, double held, float velocity);
// Glassy chime (two-operator FM) for sparkles and arpeggios.
Mono Bell(double hz, double held, float velocity);

}  // namespace soundgen
