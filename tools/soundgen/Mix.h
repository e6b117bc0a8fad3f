#pragma once
#include <cstddef>

#include "Signal.h"

namespace soundgen {

// Adds `part` into `into` from sample `at` on, growing `into` when the part runs past its end.
void MixInto(Mono& into, const Mono& part, std::size_t at, float gain = 1);

// Adds `part` into a loop at `at` with equal-power panning (-1 left, 1 right); whatever runs
// past the end of the loop comes back in at its start, so the loop plays seamlessly.
void MixLooped(Sound& loop, const Mono& part, std::size_t at, float gain, float pan);

// A smooth saturation that rounds off peaks instead of clipping them; `drive` 1 is mild.
void SoftClip(Sound& sound, float drive);

// Short ramps at both ends so a one-shot starts and stops without a click.
void FadeEdges(Mono& sound, double inSeconds, double outSeconds);

float Peak(const Sound& sound);
float Rms(const Sound& sound);

// Scales to the given peak; a silent sound is an error, never a division by zero.
void Normalise(Sound& sound, float peak);

}  // namespace soundgen
