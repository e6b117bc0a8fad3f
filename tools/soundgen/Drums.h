#pragma once

#include "Rng.h"
#include "Signal.h"

namespace soundgen {

// A sine whose pitch drops fast: the boom of a bass drum.
Mono Kick(float velocity);
Mono Snare(Rng& rng, float velocity);
// Bright noise; a short decay is a closed hi-hat, a long one a cymbal.
Mono Hat(Rng& rng, float velocity, double decay);
// A few quick noise bursts, as hands never meet in one instant.
Mono Clap(Rng& rng, float velocity, double centreHz);

}  // namespace soundgen
