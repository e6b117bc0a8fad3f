/*
 * Lets a clip pointer be authored as a path: load turns the path into a shared clip, setLoaded
 * writes that pointer into the field, and pathOf leads back from the pointer to the path, empty
 * for null.
 */
#include "engine/audio/AudioClipCodec.h"

#include "engine/audio/AudioClips.h"

namespace engine::data {

const ValueCodec& Codec<const audio::AudioClip*>::Value() {
  using Clip = const audio::AudioClip*;
  static const ValueCodec codec = [] {
    ValueCodec c = BasicCodec<Clip>(ValueKind::AssetRef, typeid(audio::AudioClip));
    c.load = [](std::string_view path, std::string& why) -> const void* {
      return audio::AudioClips::Load(path, &why);
    };
    c.setLoaded = [](void* v, const void* clip) { *static_cast<Clip*>(v) = static_cast<Clip>(clip); };
    c.pathOf = [](const void* v) {
      const Clip clip = *static_cast<const Clip*>(v);
      return clip ? clip->File() : std::string();
    };
    return c;
  }();
  return codec;
}

}  // namespace engine::data
