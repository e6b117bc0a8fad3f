#include "engine/audio/AudioClipCodec.h"

#include <string>

#include "engine/audio/AudioClips.h"

namespace engine::data {

std::optional<Compiled<const audio::AudioClip*>> Codec<const audio::AudioClip*>::Compile(const nlohmann::json& j,
                                                                                       CompileContext& ctx) {
  if (j.is_null()) return Fixed<const audio::AudioClip*>(nullptr);
  auto path = ReadString(j, ctx);
  if (!path) return std::nullopt;
  std::string why;
  const audio::AudioClip* clip = audio::AudioClips::Load(*path, &why);
  if (!clip) {
    ctx.Fail("assets/" + *path + ": " + why);
    return std::nullopt;
  }
  return Fixed(clip);
}

nlohmann::json Codec<const audio::AudioClip*>::Save(const audio::AudioClip* clip, const SaveContext&) {
  if (!clip || clip->File().empty()) return nullptr;
  return clip->File();
}

}  // namespace engine::data
