/*
 * Expands parts in step notation over a stereo buffer whose length the constructor fixes. Add
 * splits the text into tokens, repeats them until the loop is full, and turns each sounding token
 * into a start sample, a held time and one instrument call per pitch. Successive calls work on the
 * same buffer.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Mix.h"
#include "Note.h"

namespace soundgen {
namespace {

std::vector<std::string> Tokens(std::string_view steps) {
  std::string text(steps);
  std::replace(text.begin(), text.end(), '|', ' ');
  std::vector<std::string> tokens;
  std::istringstream in(text);
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::vector<double> Pitches(const std::string& token) {
  // A hit has no pitch but still yields one entry, so that Add calls the instrument once.
  if (token == "x" || token == "X") return {0.0};
  std::vector<double> pitches;
  std::size_t from = 0;
  for (std::size_t plus; (plus = token.find('+', from)) != std::string::npos; from = plus + 1)
    pitches.push_back(NoteHz(std::string_view(token).substr(from, plus - from)));
  pitches.push_back(NoteHz(std::string_view(token).substr(from)));
  return pitches;
}

}  // namespace

Sequencer::Sequencer(int bpm, int bars, int beatsPerBar) : bpm_(bpm), beats_(bars * beatsPerBar) {
  if (bpm <= 0 || beats_ <= 0) throw std::invalid_argument("a loop needs a tempo and bars");
  loop_.assign(2, Mono(SampleAt(beats_, 1), 0.0f));
}

// Counts from the loop's start instead of adding up step lengths, so rounding errors do not pile
// up: at 120 bpm with 4 steps per beat, step 1 (5512.5) lands on 5513 and step 2 on 11025.
std::size_t Sequencer::SampleAt(long long step, int stepsPerBeat) const {
  return static_cast<std::size_t>(std::llround(static_cast<double>(step) * 60 * SampleRate /
                                               (static_cast<double>(bpm_) * stepsPerBeat)));
}

void Sequencer::Add(std::string_view steps, int stepsPerBeat, const Instrument& instrument,
                    float gain, float pan) {
  const std::vector<std::string> tokens = Tokens(steps);
  const long long loopSteps = static_cast<long long>(beats_) * stepsPerBeat;
  // A loop of 16 beats at 4 steps per beat has 64 steps, so 16 tokens play four times while 12 are
  // refused.
  if (stepsPerBeat <= 0 || tokens.empty() || loopSteps % static_cast<long long>(tokens.size()) != 0)
    throw std::invalid_argument("a part must fit a whole number of times into the loop: " +
                                std::string(steps));
  const auto size = static_cast<long long>(tokens.size());
  for (long long start = 0; start < loopSteps; start += size) {
    for (long long i = 0; i < size; ++i) {
      const std::string& token = tokens[static_cast<std::size_t>(i)];
      if (token == "-" || token == ".") continue;
      // A hold stops at the end of the token list, so a dash that opens the part does not extend
      // the previous repeat's last note.
      long long end = i + 1;
      while (end < size && tokens[static_cast<std::size_t>(end)] == "-") ++end;
      const std::size_t at = SampleAt(start + i, stepsPerBeat);
      const double held = SecondsAt(SampleAt(start + end, stepsPerBeat) - at);
      const float velocity = token == "X" ? 1.0f : token == "x" ? 0.6f : 0.8f;
      for (double hz : Pitches(token)) MixLooped(loop_, instrument(hz, held, velocity), at, gain, pan);
    }
  }
}

}  // namespace soundgen
