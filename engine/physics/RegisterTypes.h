#pragma once

namespace engine::data {
class Registry;
}

namespace engine::physics {

// The contact volumes, the body and the PhysicsLayers asset, with the fields files author.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::physics
