#include "Reverb.h"

namespace soundgen {
namespace {

// Mutually prime lengths in samples, so the echoes never pile up into a pitch.
constexpr std::size_t CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t AllpassLengths[] = {556, 441, 341, 225};
constexpr std::size_t RightSpread = 23;
// Keeps eight combs summed from blowing far past the dry level.
constexpr float InputGain = 0.015f;

}  // namespace

Reverb::Reverb(float room, float damping) : feedback_(0.7f + 0.28f * room), damping_(damping) {
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t length : CombLengths)
      combs_[side].push_back(Line{std::vector<float>(length + side * RightSpread, 0.0f)});
    for (std::size_t length : AllpassLengths)
      allpasses_[side].push_back(Line{std::vector<float>(length + side * RightSpread, 0.0f)});
  }
}

std::array<float, 2> Reverb::Process(float in) {
  std::array<float, 2> out{};
  for (std::size_t side = 0; side < 2; ++side) {
    float sum = 0;
    for (Line& comb : combs_[side]) {
      const float delayed = comb.buffer[comb.at];
      comb.filtered = delayed * (1 - damping_) + comb.filtered * damping_;
      comb.buffer[comb.at] = in * InputGain + comb.filtered * feedback_;
      comb.at = (comb.at + 1) % comb.buffer.size();
      sum += delayed;
    }
    for (Line& allpass : allpasses_[side]) {
      const float delayed = allpass.buffer[allpass.at];
      allpass.buffer[allpass.at] = sum + delayed * 0.5f;
      allpass.at = (allpass.at + 1) % allpass.buffer.size();
      sum = delayed - sum;
    }
    out[side] = sum;
  }
  return out;
}

void Reverb::AddToLoop(Sound& loop, float wet) {
  const std::size_t length = loop.at(0).size();
  const auto input = [&](std::size_t i) {
    return loop.size() == 2 ? (loop[0][i] + loop[1][i]) / 2 : loop[0][i];
  };
  for (std::size_t i = 0; i < length; ++i) Process(input(i));
  // Each sample is read before it is changed, so the second pass hears only the dry loop.
  for (std::size_t i = 0; i < length; ++i) {
    const auto out = Process(input(i));
    if (loop.size() == 2) {
      loop[0][i] += wet * out[0];
      loop[1][i] += wet * out[1];
    } else {
      loop[0][i] += wet * (out[0] + out[1]) / 2;
    }
  }
}

void Reverb::AddTo(Mono& sound, float wet, double tailSeconds) {
  sound.resize(sound.size() + Samples(tailSeconds), 0.0f);
  for (float& x : sound) {
    const auto out = Process(x);
    x += wet * (out[0] + out[1]) / 2;
  }
}

}  // namespace soundgen
