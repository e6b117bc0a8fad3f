/*
 * Delays and blurs an aim using a queue of past samples and random draws, all timed by the
 * caller's clock, which must not run backwards between calls to Reset.
 */
#include "devtools/PlayerLikeAim.h"

namespace devtools {

// random_ is not reseeded, so the next level continues the same sequence.
void PlayerLikeAim::Reset() {
  seen_.clear();
  noise_ = 0;
  noiseUntil_ = -1;
  liftedUntil_ = -1;
  lastLiftCheck_ = -1;
}

bool PlayerLikeAim::Aim(float now, float perfect, float& acted) {
  seen_.push_back({now, perfect});
  while (seen_.size() > 1 && seen_[1].time <= now - ReactionSeconds) seen_.pop_front();
  if (seen_.front().time > now - ReactionSeconds) return false;
  if (now >= noiseUntil_) {
    noise_ = Uniform(-0.5f, 0.5f) * NoiseSpan;
    noiseUntil_ = now + NoiseHoldSeconds * Uniform(0.5f, 1.5f);
  }
  acted = seen_.front().target + noise_;
  return true;
}

bool PlayerLikeAim::Lifted(float now) {
  if (now < liftedUntil_) return true;
  // One draw per elapsed interval, so the chance per second does not depend on the frame rate.
  if (lastLiftCheck_ < 0) lastLiftCheck_ = now;
  const float elapsed = now - lastLiftCheck_;
  lastLiftCheck_ = now;
  // At 60 frames a second the chance is 0.15 / 60, or 0.0025 a frame.
  if (elapsed > 0 && Uniform(0, 1) < LiftsPerSecond * elapsed) {
    liftedUntil_ = now + LiftSeconds * Uniform(0.6f, 1.4f);
    return true;
  }
  return false;
}

}  // namespace devtools
