#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Data_Holder/InitilizationSystem/DataHolder.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio
namespace engine::data {
template <class T>
class TypeBuilder;
}

namespace Imported_Assets::Data_Holder {

// Named packs of sound clips. Playing a pack plays one of its clips, chosen at random, on a
// short-lived emitter under the main camera, at a pitch that varies a little from play to play.
class SoundHolder : public InitilizationSystem::DataHolder {
 public:
  struct SoundOption {
    const engine::audio::AudioClip* clip = nullptr;
    float volume = 1;

    static void Reflect(engine::data::TypeBuilder<SoundOption>& b);
  };
  struct SoundPack {
    std::string key;
    std::vector<SoundOption> sounds;

    static void Reflect(engine::data::TypeBuilder<SoundPack>& b);
  };

  static SoundHolder* Default() { return _default; }
  void Init() override { _default = this; }
  // A holder that goes (a reloaded asset, a test's own) must not stay the default behind it.
  ~SoundHolder() override {
    if (_default == this) _default = nullptr;
  }

  std::vector<SoundPack> soundPacks;

  // Null when the pack is missing or empty, or the chosen option has no clip.
  engine::audio::AudioSource* PlayFromSoundPack(std::string_view packName, bool isLoop);
  void PlayClip(const engine::audio::AudioClip& clip);
  const SoundOption* GetRandomSound(std::string_view key) const;
  engine::audio::AudioSource& SpawnSoundSource(const engine::audio::AudioClip& clip, float volume, bool isLoop);
  const SoundPack* GetPack(std::string_view key) const;
  engine::audio::AudioSource& SpawnSoundSource();

  static void Reflect(engine::data::TypeBuilder<SoundHolder>& b);

 private:
  static inline SoundHolder* _default = nullptr;
};

}  // namespace Imported_Assets::Data_Holder
