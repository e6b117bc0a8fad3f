#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/fx/Burst.h"
#include "engine/fx/MinMax.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleShape.h"

namespace engine::fx {

// A particle effect simulated on the CPU in Update, on game time, with engine::Random. While
// playing it emits `rateOverTime` particles per second and its bursts over each cycle of
// `duration` seconds; a looping effect starts the next cycle, another one stops emitting.
// Particles live in a buffer of `maxParticles` sized once; a full buffer drops new particles.
// Drawn while it is a member of its scene's SceneList<ParticleEffect>: enabled on an active
// object.
class ParticleEffect : public Component {
 public:
  static constexpr float MinDuration = 0.05f;
  static constexpr float MinBurstInterval = 0.01f;
  static constexpr int MaxParticlesLimit = 1 << 20;

  static void Reflect(data::TypeBuilder<ParticleEffect>& b);

  // Starts emitting from the beginning of a cycle; an effect that is playing goes on as it is.
  void Play();
  // Stops emitting; live particles fly on until their lifetime ends.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Emitting: played, not stopped, and not past the duration of a one-shot effect.
  bool IsPlaying() const { return playing_; }
  // Emitting or still showing particles.
  bool IsAlive() const { return playing_ || count_ > 0; }
  size_t ParticleCount() const { return count_; }
  // The live particles, in no particular order; valid until the next Update.
  std::span<const Particle> Particles() const { return {particles_.data(), count_}; }

  const MinMaxFloat& StartLifetime() const { return _startLifetime; }
  void SetStartLifetime(const MinMaxFloat& lifetime) { _startLifetime = lifetime; }
  void SetStartSpeed(const MinMaxFloat& speed) { _startSpeed = speed; }
  void SetStartSize(const MinMaxFloat& size) { _startSize = size; }
  void SetStartColor(const MinMaxColor& color) { _startColor = color; }
  void SetFadeOut(bool fadeOut) { _fadeOut = fadeOut; }
  void SetDuration(float seconds) { _duration = seconds; }
  void SetLooping(bool looping) { _looping = looping; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
  void SetShape(const ParticleShape& shape) { _shape = shape; }
  void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
  const std::vector<Burst>& Bursts() const { return _bursts; }
  void SetBursts(std::vector<Burst> bursts) { _bursts = std::move(bursts); }
  // Throws engine::OutOfRangeError for an index the effect does not have.
  void SetBurst(int index, const Burst& burst);
  // Resizes the buffer; particles beyond the new size go.
  void SetMaxParticles(int count);
  void SetScalingFromTransform(bool scaling) { _scalingFromTransform = scaling; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float dt);
  void Emit(float dt);
  void EmitBetween(float from, float to);
  void Spawn(long long count);
  void PlaceInWorld();

  float _duration = 5;
  bool _looping = true;
  bool _playOnAwake = true;
  MinMaxFloat _startLifetime{MinMaxMode::Constant, 5, 5, 5};
  MinMaxFloat _startSpeed{MinMaxMode::Constant, 5, 5, 5};
  MinMaxFloat _startSize{MinMaxMode::Constant, 1, 1, 1};
  MinMaxColor _startColor;
  bool _fadeOut = false;
  float _gravityModifier = 0;
  ParticleShape _shape;
  float _rateOverTime = 10;
  std::vector<Burst> _bursts;
  int _maxParticles = 1000;
  bool _scalingFromTransform = false;

  std::vector<Particle> particles_;
  size_t count_ = 0;
  bool playing_ = false;
  float time_ = 0;      // into the current cycle
  float rateDebt_ = 0;  // the fraction of a particle owed by the rate over time
  SceneList<ParticleEffect>::Membership listed_;
};

}  // namespace engine::fx
