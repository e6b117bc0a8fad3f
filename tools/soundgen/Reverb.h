#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "Signal.h"

namespace soundgen {

// A small hall: parallel damped combs into allpasses, with slightly different delays on
// the two sides so mono parts come out wide.
class Reverb {
 public:
  // room in [0, 1) sets how long the tail rings; damping in [0, 1] how dark it gets.
  Reverb(float room, float damping);

  // The loop is played through twice and only the second pass is kept, so the tail of its
  // end is already ringing at its start.
  void AddToLoop(Sound& loop, float wet);
  // Lengthens a one-shot by `tailSeconds` so its echo can ring out.
  void AddTo(Mono& sound, float wet, double tailSeconds);

 private:
  struct Line {
    std::vector<float> buffer;
    std::size_t at = 0;
    float filtered = 0;
  };
  std::array<float, 2> Process(float in);

  float feedback_;
  float damping_;
  std::array<std::vector<Line>, 2> combs_;
  std::array<std::vector<Line>, 2> allpasses_;
};

}  // namespace soundgen
