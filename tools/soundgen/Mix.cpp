/*
 * Adds parts into one-shot or looped buffers, and measures and scales finished sounds in place.
 * Mixing only sums, so levels may pass 1 until SoftClip or Normalise brings them back. Peak and
 * Rms treat all channels as one set of samples.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

void MixInto(Mono& into, const Mono& part, std::size_t at, float gain) {
  // The gap before a late part is filled with silence, and even an empty part extends the buffer
  // to `at`.
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[at + i] += gain * part[i];
}

void MixLooped(Sound& loop, const Mono& part, std::size_t at, float gain, float pan) {
  const std::size_t length = loop.at(0).size();
  // A zero length would make the modulo below undefined.
  if (length == 0) throw std::invalid_argument("mixing into an empty loop");
  // Pan maps to 0 to 90 degrees: the centre gives both sides about 0.71 of the gain, hard left
  // gives 1 and 0. A mono loop takes the full gain and ignores pan.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * Pi / 4;
  const float left = loop.size() == 2 ? gain * static_cast<float>(std::cos(angle)) : gain;
  const float right = gain * static_cast<float>(std::sin(angle));
  for (std::size_t i = 0; i < part.size(); ++i) {
    const std::size_t j = (at + i) % length;
    loop[0][j] += left * part[i];
    if (loop.size() == 2) loop[1][j] += right * part[i];
  }
}

void SoftClip(Sound& sound, float drive) {
  // Dividing by this keeps 1 at 1: with drive 1, 0.5 becomes about 0.61. Drive must not be zero.
  const float scale = std::tanh(drive);
  for (Mono& channel : sound)
    for (float& x : channel) x = std::tanh(drive * x) / scale;
}

void FadeEdges(Mono& sound, double inSeconds, double outSeconds) {
  // Clamped so that a short sound is not overrun; the two ramps may then overlap and both apply.
  const std::size_t in = std::min(Samples(inSeconds), sound.size());
  const std::size_t out = std::min(Samples(outSeconds), sound.size());
  for (std::size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / out;
}

float Peak(const Sound& sound) {
  float peak = 0;
  for (const Mono& channel : sound)
    for (float x : channel) peak = std::max(peak, std::fabs(x));
  return peak;
}

float Rms(const Sound& sound) {
  double sum = 0;
  std::size_t count = 0;
  for (const Mono& channel : sound) {
    for (float x : channel) sum += static_cast<double>(x) * x;
    count += channel.size();
  }
  return count == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / count));
}

void Normalise(Sound& sound, float peak) {
  const float current = Peak(sound);
  // Thrown before any sample is changed.
  if (!(current > 1e-6f)) throw std::runtime_error("the sound is silent");
  const float gain = peak / current;
  for (Mono& channel : sound)
    for (float& x : channel) x *= gain;
}

}  // namespace soundgen
