#pragma once
#include <string_view>

#include "Instruments.h"
#include "Signal.h"

namespace soundgen {

// Lays parts written in step notation onto a stereo loop of whole bars. One token per step,
// separated by spaces; "|" between bars is only for the reader:
//   "C4"        starts a note          "C4+E4+G4"  starts a chord
//   "x" / "X"   a hit / an accented hit (for drums; the instrument ignores the pitch)
//   "-"         holds what sounds      "."         a rest
// A part shorter than the loop repeats; notes ringing past the loop end wrap to its start.
class Sequencer {
 public:
  Sequencer(int bpm, int bars, int beatsPerBar = 4);

  void Add(std::string_view steps, int stepsPerBeat, const Instrument& instrument, float gain,
           float pan);
  Sound& Loop() { return loop_; }

 private:
  std::size_t SampleAt(long long step, int stepsPerBeat) const;

  int bpm_;
  int beats_;
  Sound loop_;
};

}  // namespace soundgen
