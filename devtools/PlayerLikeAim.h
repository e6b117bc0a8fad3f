#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace devtools {

// Turns the bot's perfect aim into a person's: the aim it acts on is the one it saw a reaction
// time ago, it misses by a little that changes now and then, and the finger comes off the
// screen once in a while (the crowd then slides back towards the middle).
class PlayerLikeAim {
 public:
  static constexpr float ReactionSeconds = 0.25f;
  static constexpr float NoiseSpan = 0.9f;       // sideways world units, the whole range of a miss
  static constexpr float NoiseHoldSeconds = 0.7f;  // how long one miss lasts
  static constexpr float LiftsPerSecond = 0.15f;
  static constexpr float LiftSeconds = 0.35f;

  explicit PlayerLikeAim(std::uint64_t seed) : random_(seed) {}

  // Starts a level: nothing seen yet, the finger down.
  void Reset();
  // Writes into `acted` the aim to act on at game time `now`, given the perfect aim seen now;
  // false while nothing has been seen for a reaction time yet.
  bool Aim(float now, float perfect, float& acted);
  // True while the finger is off the screen.
  bool Lifted(float now);

 private:
  struct Seen {
    float time, target;
  };
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  std::mt19937_64 random_;
  std::deque<Seen> seen_;
  float noise_ = 0, noiseUntil_ = -1;
  float liftedUntil_ = -1, lastLiftCheck_ = -1;
};

}  // namespace devtools
