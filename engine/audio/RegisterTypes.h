#pragma once

namespace engine::data {
class Registry;
}

namespace engine::audio {

// AudioSource, with its clip authored as a WAV path (see AudioClipCodec.h).
void RegisterTypes(data::Registry& registry);

}  // namespace engine::audio
