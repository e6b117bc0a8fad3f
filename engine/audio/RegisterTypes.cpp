/*
 * Describes AudioSource to the data registry. Reflect ties each field name to a member pointer,
 * and RegisterTypes passes Reflect on under the component's name.
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace engine::audio {

void AudioSource::Reflect(data::TypeBuilder<AudioSource>& b) {
  // The names are separate strings, so renaming a member leaves the name of its field unchanged.
  b.Field("clip", &AudioSource::_clip, {.help = "A WAV file under assets/; none plays nothing."})
      .Field("volume", &AudioSource::_volume, {.help = "0 to 1."})
      .Field("pitch", &AudioSource::_pitch, {.help = "1 plays as recorded; 2 an octave up and twice as fast."})
      .Field("loop", &AudioSource::_loop)
      .Field("playOnAwake", &AudioSource::_playOnAwake, {.help = "Plays whenever it is enabled."});
}

void RegisterTypes(data::Registry& registry) { registry.Component<AudioSource>("AudioSource", &AudioSource::Reflect); }

}  // namespace engine::audio
