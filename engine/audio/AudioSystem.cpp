/*
 * Holds the one backend and the mute flag in a function-local static, built at its first use with
 * a silent backend. OpenDefault hands whatever it opened, even null, to Use. Use swaps the
 * backend, then advances the generation that outdates older voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {
struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
  bool muted = false;
  std::uint64_t generation = 1;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
  State& s = S();
  s.backend = backend ? std::move(backend) : std::make_unique<SilentBackend>();
  // The mute flag lives outside the backend, so a new one has to be told of it.
  s.backend->SetMasterGain(s.muted ? 0.0f : 1.0f);
  ++s.generation;
}

AudioBackend& AudioSystem::Backend() { return *S().backend; }

void AudioSystem::OpenDefault(bool headless) {
  std::unique_ptr<AudioBackend> device;
  if (!headless) {
    device = OpenAlBackend::Open();
    if (!device) Log::Info("no audio device; sound is off");
  }
  Use(std::move(device));
}

void AudioSystem::SetMuted(bool muted) {
  S().muted = muted;
  S().backend->SetMasterGain(muted ? 0.0f : 1.0f);
}

bool AudioSystem::Muted() { return S().muted; }

std::uint64_t AudioSystem::Generation() { return S().generation; }

}  // namespace engine::audio
