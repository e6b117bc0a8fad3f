#pragma once
#include <filesystem>

#include "Signal.h"

namespace soundgen {

// 16-bit PCM at `rate`, one channel per entry of `sound`. Samples outside [-1, 1] are clamped.
void WriteWav(const std::filesystem::path& path, const Sound& sound, int rate = SampleRate);

}  // namespace soundgen
