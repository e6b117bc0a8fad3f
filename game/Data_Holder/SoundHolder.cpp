/*
 * Plays sounds by pack name or from a given clip. A name is resolved to a pack, then to a random
 * option, and the option's clip goes to an emitter created under the main camera. A missing pack
 * or clip ends quietly with null, while a missing main camera throws.
 */
#include "Data_Holder/SoundHolder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

namespace Imported_Assets::Data_Holder {

using engine::audio::AudioClip;
using engine::audio::AudioSource;

// The first pack with the key decides: if it is empty the result is null, even when a later pack
// with the same key has sounds.
const SoundHolder::SoundPack* SoundHolder::GetPack(std::string_view key) const {
  for (const SoundPack& pack : soundPacks)
    if (pack.key == key) return pack.sounds.empty() ? nullptr : &pack;
  return nullptr;
}

const SoundHolder::SoundOption* SoundHolder::GetRandomSound(std::string_view key) const {
  const SoundPack* pack = GetPack(key);
  if (!pack) return nullptr;
  // GetPack returns no empty pack, so there is an index to draw. The upper bound must be
  // exclusive: three sounds pass 0 and 3 and may yield 0, 1 or 2.
  return &pack->sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pack->sounds.size())))];
}

AudioSource* SoundHolder::PlayFromSoundPack(std::string_view packName, bool isLoop) {
  const SoundOption* option = GetRandomSound(packName);
  if (!option || !option->clip) return nullptr;
  return &SpawnSoundSource(*option->clip, option->volume, isLoop);
}

void SoundHolder::PlayClip(const AudioClip& clip) { SpawnSoundSource(clip, 1, false); }

AudioSource& SoundHolder::SpawnSoundSource() {
  // Checked before the object is created, so a throw leaves no stray emitter in the scene.
  engine::camera::Camera* main = engine::camera::Camera::Main();
  if (!main) throw engine::Error("There is no main camera to play a sound at.");
  engine::GameObject& player = main->GetGameObject().GetScene().CreateObject("AudioPlayer");
  AudioSource& source = player.AddComponent<AudioSource>();
  player.GetTransform().SetParent(&main->GetTransform(), true);
  // Has to follow SetParent, since a local position is measured from the parent: zero then puts
  // the emitter at the camera, and it moves along with it.
  player.GetTransform().SetLocalPosition(engine::vec3(0));
  return source;
}

// The reference to a one-shot source is good only until its object is destroyed, one clip length
// later. A looping source gets no timed end, so the caller needs the reference to stop it.
AudioSource& SoundHolder::SpawnSoundSource(const AudioClip& clip, float volume, bool isLoop) {
  AudioSource& source = SpawnSoundSource();
  source.SetClip(&clip);
  // Shifts the source's own pitch: from 1 it lands between 0.9 and 1.1.
  source.SetPitch(source.Pitch() + engine::Random::Range(-0.1f, 0.1f));
  source.SetVolume(volume);
  source.SetLoop(isLoop);
  source.Play();
  // The clip's nominal length: a clip slowed below pitch 1 is cut before its end.
  if (!isLoop) source.GetGameObject().GetScene().Destroy(source.GetGameObject(), clip.Length());
  return source;
}

void SoundHolder::SoundOption::Reflect(engine::data::TypeBuilder<SoundOption>& b) {
  b.Field("clip", &SoundOption::clip, {.help = "A WAV file under assets/; none plays nothing."})
      .Field("volume", &SoundOption::volume, {.help = "0 to 1."});
}

void SoundHolder::SoundPack::Reflect(engine::data::TypeBuilder<SoundPack>& b) {
  b.Field("key", &SoundPack::key, {.help = "The name the game plays the pack by; the first pack with a key wins."})
      .Field("sounds", &SoundPack::sounds, {.help = "One of these plays, chosen at random each time."});
}

void SoundHolder::Reflect(engine::data::TypeBuilder<SoundHolder>& b) { b.Field("soundPacks", &SoundHolder::soundPacks); }

}  // namespace Imported_Assets::Data_Holder
