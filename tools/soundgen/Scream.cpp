#include <array>

#include "Clips.h"
#include "Voice.h"

namespace soundgen {
namespace {

// A cartoon "waaah": the voice jumps up, hangs on an open "a" and falls away as it closes.
struct ScreamShape {
  double peakHz, endHz, seconds;
  double formantScale;
  double vibratoHz, vibratoDepth;
};

constexpr std::array<ScreamShape, 4> Shapes{{
    {620, 260, 1.0, 1.15, 6.5, 0.035},
    {440, 180, 1.1, 1.0, 5.5, 0.04},
    {820, 330, 0.9, 1.25, 7.0, 0.03},
    {520, 220, 1.2, 1.1, 6.0, 0.05},
}};

}  // namespace

Sound Scream(int variant) {
  const ScreamShape& s = Shapes.at(static_cast<std::size_t>(variant - 1));
  VoiceShape voice;
  voice.held = s.seconds;
  voice.pitch = {{0, s.peakHz * 0.8}, {0.08, s.peakHz}, {0.25 * s.seconds, s.peakHz * 0.97}, {s.seconds, s.endHz}};
  voice.vowels = {{0, vowels::U}, {0.1, vowels::A}, {0.6 * s.seconds, vowels::A}, {s.seconds, vowels::O}};
  voice.vibratoHz = s.vibratoHz;
  voice.vibratoDepth = s.vibratoDepth;
  voice.formantScale = s.formantScale;
  voice.breath = 0.25;  // a scream is raspy
  voice.envelope = {0.02, 0.1, 0.85, 0.15};
  Rng rng(200 + static_cast<unsigned>(variant));
  return {Sing(voice, rng)};
}

}  // namespace soundgen
