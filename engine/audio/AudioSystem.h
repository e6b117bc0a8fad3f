#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// The one sound output of the game. Until a backend is chosen, and whenever none is given, it is
// the silent backend.
class AudioSystem {
 public:
  // Replaces the backend (null: a silent one); the voices of the old one are gone with it.
  static void Use(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();
  // OpenAL on the default device; the silent backend when headless or when no device opens.
  static void OpenDefault(bool headless);

  // Master mute, kept across backend changes.
  static void SetMuted(bool muted);
  static bool Muted();

  // Changes with every Use, so a holder of a voice can tell it belongs to a backend that is gone.
  static std::uint64_t Generation();
};

}  // namespace engine::audio
