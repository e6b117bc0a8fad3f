/*
 * Builds a crowd cheer in one mono buffer from a fixed seed. Randomly shaped voices and then claps
 * are laid down first, and band-passed noise is added under its own swell. Reverb is applied to
 * that sum before a taper closes the clip. The steps share one generator, so adding, dropping or
 * reordering a draw changes what comes after it.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "Biquad.h"
#include "Clips.h"
#include "Drums.h"
#include "Envelope.h"
#include "Mix.h"
#include "Reverb.h"
#include "Rng.h"
#include "Voice.h"

namespace soundgen {
namespace {

constexpr double Length = 2.6;
constexpr int Voices = 26;
constexpr int Claps = 160;

using VowelPath = std::vector<std::pair<double, Vowel>>;

const VowelPath& RandomShout(Rng& rng) {
  static const VowelPath shouts[] = {
      {{0, vowels::I}, {0.15, vowels::E}, {0.4, vowels::A}},  // "yeah"
      {{0, vowels::U}, {0.5, vowels::O}},                      // "woo"
      {{0, vowels::E}, {0.3, vowels::I}},                      // "hey"
      {{0, vowels::A}},                                        // "aah"
  };
  return shouts[rng.Below(4)];
}

// Men, women and children mixed: each voice gets its own pitch and mouth size.
VoiceShape RandomFan(Rng& rng) {
  VoiceShape fan;
  // One draw picks both pitch and mouth size so that they match: 0.5 gives a base of 260 to 420 Hz
  // and a scale of 1.12.
  const float kind = rng.Unit();
  const double base = kind < 0.4f ? rng.Range(140, 220) : kind < 0.8f ? rng.Range(260, 420) : rng.Range(400, 600);
  fan.formantScale = kind < 0.4f ? 1.0 : kind < 0.8f ? 1.12 : 1.25;
  fan.held = rng.Range(1.0f, 1.8f);
  // A 200 Hz base moves through 170, 230, 220 and 180 Hz. Since `held` is at least 1, the third
  // point comes at 0.6 s or later and the times stay in order.
  fan.pitch = {{0, base * 0.85}, {0.15, base * 1.15}, {fan.held * 0.6, base * 1.1}, {fan.held, base * 0.9}};
  fan.vowels = RandomShout(rng);
  fan.vibratoHz = rng.Range(4, 7);
  fan.vibratoDepth = rng.Range(0.01f, 0.04f);
  fan.breath = 0.3;
  fan.envelope = {0.08, 0.2, 0.7, 0.4};
  return fan;
}

}  // namespace

// A stand of fans: shouting voices over a roar and a patter of claps, swelling and dying away.
Sound Cheers() {
  Rng rng(300);
  Mono out(Samples(Length), 0.0f);
  for (int v = 0; v < Voices; ++v) {
    // Drawn into locals because C++ leaves the evaluation order of call arguments open, and
    // another order would give another sound.
    const std::size_t at = Samples(rng.Range(0.0f, 0.3f));
    const float gain = rng.Range(0.4f, 1.0f);
    MixInto(out, Sing(RandomFan(rng), rng), at, gain);
  }
  for (int c = 0; c < Claps; ++c) {
    const std::size_t at = Samples(rng.Range(0.1f, 2.3f));
    const float velocity = rng.Range(0.3f, 1.0f);
    MixInto(out, Clap(rng, velocity, rng.Range(900, 2000)), at, 0.25f);
  }
  const Adsr swell{0.15, 0.5, 0.6, 0.8};
  Biquad roar;
  roar.BandPass(700, 0.5);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] += static_cast<float>(0.4 * roar.Process(rng.Noise()) * swell.At(SecondsAt(i), 1.8));
  Reverb(0.5f, 0.5f).AddTo(out, 0.2f, 0.3);
  // Measured again here because mixing can grow the buffer beyond `Length`.
  const double total = SecondsAt(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(Taper(SecondsAt(i), total));
  return {out};
}

}  // namespace soundgen
