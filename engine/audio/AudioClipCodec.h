#pragma once
// Clip fields (`const AudioClip*`): authored as the path of a WAV file relative to the assets
// folder, or null for none; loaded through AudioClips. Include this wherever such a field is
// registered.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/data/Codec.h"

namespace engine::data {

template <>
struct Codec<const audio::AudioClip*> {
  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, ValueKind::AssetRef); }
  static const ValueCodec& Value();
};

}  // namespace engine::data
