#pragma once

namespace engine::data {
class Registry;
}

namespace engine::fx {

// ParticleEffect with its start values, shape and bursts as records.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::fx
