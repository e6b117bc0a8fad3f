/*
 * Runs a particle effect in three steps per Update: Simulate ages and moves the live particles,
 * Emit adds new ones while playing, and PlaceInWorld derives the world values, so a particle
 * spawned this frame is already placed. Live particles fill the first count_ slots of particles_,
 * which each step relies on. Awake sizes the buffer, and Spawn has no room until that is done.
 */
#include "engine/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::fx {
namespace {
constexpr float Gravity = 9.81f;
}

void ParticleEffect::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  rateDebt_ = 0;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Clear() { count_ = 0; }

void ParticleEffect::SetBurst(int index, const Burst& burst) { At(_bursts, index) = burst; }

void ParticleEffect::SetMaxParticles(int count) {
  _maxParticles = std::clamp(count, 0, MaxParticlesLimit);
  particles_.resize(static_cast<size_t>(_maxParticles));
  count_ = std::min(count_, particles_.size());
}

void ParticleEffect::Awake() { SetMaxParticles(_maxParticles); }

void ParticleEffect::OnEnable() {
  listed_.Join(*this);
  if (_playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  listed_.Leave();
  Stop();
  Clear();
}

void ParticleEffect::Update() {
  const float dt = Time::DeltaTime();
  Simulate(dt);
  if (playing_) Emit(dt);
  PlaceInWorld();
}

void ParticleEffect::Simulate(float dt) {
  // Velocities are kept in the effect's frame, so world-down gravity is rotated into it; otherwise
  // a tilted effect would fall sideways.
  const vec3 gravity =
      glm::inverse(GetTransform().Rotation()) * vec3(0, -Gravity * _gravityModifier, 0);
  for (size_t i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that the moved one is simulated
      // too.
      p = particles_[--count_];
      continue;
    }
    p.localVelocity += gravity * dt;
    p.localPosition += p.localVelocity * dt;
    ++i;
  }
}

void ParticleEffect::Emit(float dt) {
  const float duration = std::max(_duration, MinDuration);
  float end = time_ + dt;
  // Each pass covers one cycle at most. With a duration of 5, time_ 4.9 and dt 0.3, a looping
  // effect emits [4.9, 5), then [0, 0.2).
  for (;;) {
    EmitBetween(time_, std::min(end, duration));
    if (end < duration) {
      time_ = end;
      return;
    }
    if (!_looping) {
      time_ = duration;
      playing_ = false;
      return;
    }
    end -= duration;
    time_ = 0;
  }
}

// Emits what falls in [from, to) of the cycle, so consecutive windows never fire a burst twice.
void ParticleEffect::EmitBetween(float from, float to) {
  if (to <= from) return;
  // Fractions carry over: at 10 per second and 0.016 s frames the debt grows by 0.16, so the
  // seventh frame reaches 1.12, spawns one and keeps 0.12.
  rateDebt_ += std::max(_rateOverTime, 0.0f) * (to - from);
  const float whole = std::floor(rateDebt_);
  rateDebt_ -= whole;
  Spawn(static_cast<long long>(std::min(whole, static_cast<float>(MaxParticlesLimit))));

  for (const Burst& b : _bursts) {
    const float interval = std::max(b.interval, MinBurstInterval);
    const int cycles = std::max(b.cycles, 1);
    // Jumps over repeats that are already past. With time 1, interval 0.5 and from 2.2 it starts
    // at k = 2, which the check below rejects, and k = 3 fires at 2.5. Clamping as a double keeps
    // the cast to int in range.
    const double skipped = std::floor((static_cast<double>(from) - b.time) / interval);
    for (int k = static_cast<int>(std::clamp(skipped, 0.0, static_cast<double>(cycles))); k < cycles; ++k) {
      const float at = b.time + static_cast<float>(k) * interval;
      if (at >= to) break;
      if (at >= from) Spawn(Random::Range(int{b.minCount}, int{b.maxCount} + 1));
    }
  }
}

void ParticleEffect::Spawn(long long count) {
  const long long room = static_cast<long long>(particles_.size() - count_);
  for (long long i = 0, n = std::min(count, room); i < n; ++i) {
    const ParticleShape::Start start = _shape.Pick();
    Particle p;
    p.localPosition = start.position;
    p.localVelocity = start.direction * _startSpeed.Pick();
    p.lifetime = _startLifetime.Pick();
    p.startSize = _startSize.Pick();
    p.startColor = _startColor.Pick();
    // A particle without a positive lifetime takes no slot, which keeps the fade's division by
    // lifetime off zero.
    if (p.lifetime > 0) particles_[count_++] = p;
  }
}

void ParticleEffect::PlaceInWorld() {
  const Transform& t = GetTransform();
  const mat4& toWorld = t.LocalToWorld();
  const vec3 origin = t.Position();
  const quat rotation = t.Rotation();
  const vec3 s = glm::abs(t.LossyScale());
  // Sizes stay round: the largest axis of the scale scales them.
  const float sizeScale = _scalingFromTransform ? std::max({s.x, s.y, s.z}) : 1.0f;
  for (size_t i = 0; i < count_; ++i) {
    Particle& p = particles_[i];
    p.position = _scalingFromTransform ? vec3(toWorld * vec4(p.localPosition, 1))
                                       : origin + rotation * p.localPosition;
    p.size = p.startSize * sizeScale;
    p.color = p.startColor;
    if (_fadeOut) p.color.a *= 1 - p.age / p.lifetime;
  }
}

}  // namespace engine::fx
