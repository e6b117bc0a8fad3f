#pragma once
#include "Signal.h"

namespace soundgen {

// One channel at half the sample rate, for the browser's smaller download: left and right are
// mixed, a low-pass keeps what the lower rate cannot hold from folding back, and a loop is
// filtered round its seam so that it still joins without a click.
Mono HalfRateMono(const Sound& sound, bool loops);

}  // namespace soundgen
