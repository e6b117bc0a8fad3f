/*
 * Writes two looping tunes as text patterns and hands them to a Sequencer track by track, each
 * with an instrument, a gain and a pan. The number after a pattern is its steps per beat: 16 drum
 * steps at 4, 8 melody steps at 2 and 4 chord steps at 1 all fill one bar of four beats. Reverb is
 * applied to the loop once the tracks are in, and the loop is then returned.
 */
#include <cstdint>

#include "Clips.h"
#include "Drums.h"
#include "Instruments.h"
#include "Reverb.h"
#include "Rng.h"
#include "Sequencer.h"

namespace soundgen {
namespace {

// The tempos give a whole number of samples per sixteenth note, so every bar of the loop is
// exactly as long as every other and the loop end meets its start on the sample.
constexpr int BackgroundBpm = 105;
// A sixteenth lasts 60 / 140 / 4 = 3/28 s here and 1/7 s at 105, so the sample rate must be a
// multiple of 28 for both to come out whole. Check a new tempo the same way.
constexpr int FinishBpm = 140;

// Wraps the drum functions in the Instrument signature, dropping the pitch and held time they have
// no use for. The noisy drums draw from one seeded generator, so hits differ within a tune but
// repeat from build to build. The kit must outlive any use of its instruments, which hold its
// address.
struct DrumKit {
  explicit DrumKit(std::uint64_t seed) : rng(seed) {}
  DrumKit(const DrumKit&) = delete;  // the instruments point back at this kit's noise
  DrumKit& operator=(const DrumKit&) = delete;
  Rng rng;
  Instrument kick = [](double, double, float v) { return Kick(v); };
  Instrument snare = [this](double, double, float v) { return Snare(rng, v); };
  Instrument clap = [this](double, double, float v) { return Clap(rng, v, 1300); };
  Instrument closedHat = [this](double, double, float v) { return Hat(rng, v, 0.025); };
  Instrument openHat = [this](double, double, float v) { return Hat(rng, v, 0.09); };
};

}  // namespace

// Eight bars at 105 beats a minute, about 18.3 s. Bass and pad are written as four bars over C, A
// minor, F and G, while the melody spans all eight and the bells rest for the first four.
Sound BackgroundMusic() {
  Sequencer song(BackgroundBpm, 8);
  DrumKit drums(11);
  song.Add("C3 - . C3 G2 - C3 . | A2 - . A2 E2 - A2 . | F2 - . F2 C3 - F2 . | G2 - . G2 D3 - B2 .",
           2, Bass, 0.5f, 0.0f);
  song.Add("C4+E4+G4 - - - | A3+C4+E4 - - - | F3+A3+C4 - - - | G3+B3+D4 - - -", 1, Pad, 0.16f, 0.1f);
  song.Add("E5 - G5 - C6 - G5 E5 | A5 - - E5 C5 - E5 - | F5 - A5 - C6 - A5 F5 | G5 - - D5 B4 - D5 - |"
           "E5 - G5 - C6 - D6 E6 | C6 - - A5 E5 - A5 C6 | A5 - F5 - C6 - A5 F5 | G5 - D5 - G5 - B5 -",
           2, Pluck, 0.4f, -0.2f);
  song.Add(". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
           ". C6 . E6 . G6 . E6 | . A5 . C6 . E6 . C6 | . A5 . C6 . F6 . C6 | . B5 . D6 . G6 . D6",
           2, Bell, 0.12f, 0.45f);
  song.Add("X . . . . . . . x . x . . . . .", 4, drums.kick, 0.55f, 0.0f);
  song.Add(". . . . X . . . . . . . X . . .", 4, drums.snare, 0.3f, 0.05f);
  song.Add("x . x . x . x . x . x . x . x x", 4, drums.closedHat, 0.1f, 0.3f);
  // Comes after the last track so that the whole mix feeds the reverb; the loop version is used
  // because the end has to ring into the start.
  Reverb(0.6f, 0.4f).AddToLoop(song.Loop(), 0.3f);
  return song.Loop();
}

// Twelve bars at 140 beats a minute, about 20.6 s, over G, D, E minor and C. The bass steps up to
// D in its fourth bar to lead back to G, so a change to the chords has to be made in both tracks.
Sound FinishMusic() {
  Sequencer song(FinishBpm, 12);
  DrumKit drums(12);
  song.Add("G2 G3 G2 G3 G2 G3 G2 G3 | D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3 |"
           "C2 C3 C2 C3 C2 C3 D2 D3",
           2, Bass, 0.45f, 0.0f);
  song.Add("G3+B3+D4 - - - | D3+F#3+A3 - - - | E3+G3+B3 - - - | C3+E3+G3 - - -", 1, Pad, 0.1f, -0.1f);
  song.Add("D5 G5 B5 - D6 - B5 G5 | A5 - F#5 A5 D6 - A5 - | B5 - G5 B5 E6 - D6 B5 | C6 - G5 E5 G5 A5 B5 - |"
           "D6 - D6 B5 . G5 B5 D6 | F#6 - E6 D6 . A5 F#5 A5 | G5 - B5 - E6 - D6 - | E6 D6 C6 B5 A5 G5 A5 B5 |"
           "D5 G5 B5 - D6 - B5 G5 | A5 - F#5 A5 D6 - A5 - | B5 - G5 B5 E6 - G6 - | E6 - D6 - C6 B5 A5 F#5",
           2, Lead, 0.26f, -0.15f);
  song.Add(". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
           "G6 B6 D7 B6 G6 B6 D7 B6 | F#6 A6 D7 A6 F#6 A6 D7 A6 | E6 G6 B6 G6 E6 G6 B6 G6 | E6 G6 C7 G6 E6 G6 C7 G6 |"
           "G6 B6 D7 B6 G6 B6 D7 B6 | F#6 A6 D7 A6 F#6 A6 D7 A6 | E6 G6 B6 G6 E6 G6 B6 G6 | E6 G6 C7 G6 E6 G6 C7 G6",
           2, Bell, 0.09f, 0.5f);
  song.Add("X . . . X . . . X . . . X . . .", 4, drums.kick, 0.6f, 0.0f);
  // Three plain bars and a fill in the fourth; each must keep 16 steps to stay in line with the
  // other drums.
  song.Add(". . . . X . . . . . . . X . . . | . . . . X . . . . . . . X . . . |"
           ". . . . X . . . . . . . X . . . | . . . . X . . . X . x . X x X X",
           4, drums.snare, 0.3f, 0.05f);
  song.Add(". . . . X . . . . . . . X . . .", 4, drums.clap, 0.25f, -0.05f);
  song.Add("x x X x x x X x x x X x x x X x", 4, drums.closedHat, 0.09f, 0.3f);
  song.Add(". . X . . . X . . . X . . . X .", 4, drums.openHat, 0.07f, -0.3f);
  Reverb(0.5f, 0.45f).AddToLoop(song.Loop(), 0.22f);
  return song.Loop();
}

}  // namespace soundgen
