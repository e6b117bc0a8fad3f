#include "Clips.h"
#include "Drums.h"
#include "Instruments.h"
#include "Mix.h"
#include "Note.h"
#include "Reverb.h"
#include "Rng.h"
#include "Voice.h"

namespace soundgen {
namespace {

void Play(Mono& into, const Instrument& instrument, const char* note, double at, double held, float gain) {
  MixInto(into, instrument(NoteHz(note), held, 0.8f), Samples(at), gain);
}

// One "wah" of a muted trombone: the mute opens from "u" to "a" and closes again at the end.
Mono Wah(const char* note, double held, double vibratoDepth, Rng& rng) {
  const double hz = NoteHz(note);
  VoiceShape wah;
  wah.held = held;
  wah.pitch = {{0, hz * 0.97}, {0.05, hz}, {held * 0.8, hz}, {held, hz * 0.96}};
  wah.vowels = {{0, vowels::U}, {0.12, vowels::A}, {held * 0.7, vowels::A}, {held, vowels::O}};
  wah.vibratoHz = 5;
  wah.vibratoDepth = vibratoDepth;
  wah.breath = 0.05;
  wah.envelope = {0.02, 0.1, 0.9, 0.15};
  return Sing(wah, rng);
}

}  // namespace

// "Ta-da-da-daa, da-DAA": a rising major fanfare landing on a full chord with a cymbal.
Sound Win() {
  Rng rng(500);
  Mono out;
  const double beat = 0.1;
  const char* run[] = {"C5", "E5", "G5"};
  for (int n = 0; n < 3; ++n) {
    Play(out, Lead, run[n], n * beat, beat * 0.9, 0.5f);
    Play(out, Bell, run[n], n * beat, beat * 0.9, 0.3f);
  }
  Play(out, Lead, "C6", 3 * beat, 2.5 * beat, 0.5f);
  Play(out, Lead, "G5", 5.5 * beat, beat * 0.9, 0.5f);
  const double landing = 6.5 * beat;
  Play(out, Lead, "C6", landing, 0.7, 0.55f);
  for (const char* note : {"C4", "E4", "G4"}) Play(out, Pad, note, landing, 0.7, 0.3f);
  Play(out, Bass, "C3", landing, 0.6, 0.5f);
  const char* sparkle[] = {"C7", "E7", "G7"};
  for (int n = 0; n < 3; ++n) Play(out, Bell, sparkle[n], landing + 0.06 * (n + 1), 0.1, 0.2f);
  MixInto(out, Kick(0.8f), Samples(landing), 0.5f);
  MixInto(out, Hat(rng, 0.8f, 0.35), Samples(landing), 0.3f);
  Reverb(0.55f, 0.4f).AddTo(out, 0.25f, 0.6);
  return {out};
}

// The sad trombone: three falling "wah"s and a long wobbling last one, doubled low and soft.
Sound GameOver() {
  Rng rng(600);
  Mono out;
  const char* notes[] = {"G3", "F#3", "F3", "E3"};
  const char* bass[] = {"G2", "F#2", "F2", "E2"};
  for (int n = 0; n < 4; ++n) {
    const bool last = n == 3;
    const double at = 0.45 * n;
    const double held = last ? 1.0 : 0.38;
    MixInto(out, Wah(notes[n], held, last ? 0.035 : 0.01, rng), Samples(at));
    Play(out, Bass, bass[n], at, held, 0.15f);
  }
  Reverb(0.5f, 0.5f).AddTo(out, 0.2f, 0.5);
  return {out};
}

}  // namespace soundgen
