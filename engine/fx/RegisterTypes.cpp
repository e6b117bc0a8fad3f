/*
 * Describes the effect's types to the data registry by tying a name to each authored setting. Most
 * names bind straight to a member; the burst counts go through a getter and a setter because they
 * are stored narrower than they are authored. RegisterTypes enters the enums first, then the
 * records built from the helpers here, and last the component whose fields use them. The names are
 * strings apart from the C++ members, so renaming a member leaves them as they are.
 */
#include "engine/fx/RegisterTypes.h"

#include "engine/data/Registry.h"
#include "engine/fx/ParticleEffect.h"

namespace engine::fx {
namespace {

// One template serves floats and colours. Pick reads constant in Constant mode and the two ends
// otherwise, so the values of the unused mode have no effect. The ends may come in either order: 3
// and 1 still give values from 1 to 3.
template <class T>
void MinMaxFields(data::TypeBuilder<MinMax<T>>& b) {
  b.Field("mode", &MinMax<T>::mode)
      .Field("constant", &MinMax<T>::constant, {.help = "The value of every particle in Constant mode."})
      .Field("constantMin", &MinMax<T>::constantMin, {.help = "One end of the random range in TwoConstants mode."})
      .Field("constantMax", &MinMax<T>::constantMax, {.help = "The other end of the random range."});
}

// Pick uses radius for the sphere, hemisphere and cone, angle for the cone alone and boxSize for
// the box alone. The angle is bound as it is, since Pick clamps it to 0..90 when it is used.
void ShapeFields(data::TypeBuilder<ParticleShape>& b) {
  b.Field("type", &ParticleShape::type)
      .Field("radius", &ParticleShape::radius)
      .Field("angle", &ParticleShape::angle, {.help = "Degrees between a cone's axis and its rim, 0 to 90."})
      .Field("boxSize", &ParticleShape::boxSize);
}

// Counts are 16-bit in the effect; an authored count outside that range is clamped into it.
void BurstFields(data::TypeBuilder<Burst>& b) {
  // The counts pass through Burst::Count, so an authored 100000 is stored, and read back, as
  // 65535. Cycles and interval are bound unclamped; EmitBetween raises them to at least 1 and
  // MinBurstInterval.
  b.Field("time", &Burst::time, {.help = "Seconds into each cycle of the effect."})
      .Property<int>(
          "minCount", [](const Burst& burst) { return int{burst.minCount}; },
          [](Burst& burst, int count) { burst.minCount = Burst::Count(count); }, {.help = "0 to 65535 particles."})
      .Property<int>(
          "maxCount", [](const Burst& burst) { return int{burst.maxCount}; },
          [](Burst& burst, int count) { burst.maxCount = Burst::Count(count); }, {.help = "0 to 65535 particles."})
      .Field("cycles", &Burst::cycles, {.help = "How many times it fires in a cycle of the effect."})
      .Field("interval", &Burst::interval, {.help = "Seconds between its repeats."});
}

}  // namespace

// Binds the settings only; run state such as the particle buffer, the cycle time and the rate debt
// stays out. Binding members bypasses the setters, so maxParticles gets its clamp when Awake calls
// SetMaxParticles.
void ParticleEffect::Reflect(data::TypeBuilder<ParticleEffect>& b) {
  b.Field("duration", &ParticleEffect::_duration, {.help = "Seconds of one emission cycle."})
      .Field("looping", &ParticleEffect::_looping)
      .Field("playOnAwake", &ParticleEffect::_playOnAwake, {.help = "Plays whenever it is enabled."})
      .Field("startLifetime", &ParticleEffect::_startLifetime, {.help = "Seconds each particle lives."})
      .Field("startSpeed", &ParticleEffect::_startSpeed, {.help = "World units per second along its start direction."})
      .Field("startSize", &ParticleEffect::_startSize)
      .Field("startColor", &ParticleEffect::_startColor)
      .Field("fadeOut", &ParticleEffect::_fadeOut, {.help = "Particles fade to transparent over their life."})
      .Field("gravityModifier", &ParticleEffect::_gravityModifier, {.help = "Share of the world's gravity."})
      .Field("shape", &ParticleEffect::_shape)
      .Field("rateOverTime", &ParticleEffect::_rateOverTime, {.help = "Particles per second while playing."})
      .Field("bursts", &ParticleEffect::_bursts)
      .Field("maxParticles", &ParticleEffect::_maxParticles, {.help = "Live particles at most; more are dropped."})
      .Field("scalingFromTransform", &ParticleEffect::_scalingFromTransform,
             {.help = "The object's scale scales the flight and the sizes."});
}

void RegisterTypes(data::Registry& registry) {
  // Names are paired with enumerators by value rather than by position, so reordering an enum
  // keeps the pairs right, but a new enumerator needs its own entry here.
  registry.Enum<MinMaxMode>("MinMaxMode", {{"Constant", static_cast<int>(MinMaxMode::Constant)},
                                           {"TwoConstants", static_cast<int>(MinMaxMode::TwoConstants)}});
  registry.Enum<ShapeType>("ShapeType", {{"Sphere", static_cast<int>(ShapeType::Sphere)},
                                         {"Hemisphere", static_cast<int>(ShapeType::Hemisphere)},
                                         {"Cone", static_cast<int>(ShapeType::Cone)},
                                         {"Box", static_cast<int>(ShapeType::Box)}});
  registry.Record<MinMaxFloat>("MinMaxFloat", &MinMaxFields<float>);
  registry.Record<MinMaxColor>("MinMaxColor", &MinMaxFields<Color>);
  registry.Record<ParticleShape>("ParticleShape", &ShapeFields);
  registry.Record<Burst>("Burst", &BurstFields);
  registry.Component<ParticleEffect>("ParticleEffect", &ParticleEffect::Reflect);
}

}  // namespace engine::fx
