#pragma once
#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

using Mono = std::vector<float>;
// One channel, or left and right, all of the same length.
using Sound = std::vector<Mono>;

inline std::size_t Samples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * SampleRate + 0.5);
}

inline double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / SampleRate; }

}  // namespace soundgen
