#pragma once

namespace engine::data {
class Registry;
}

namespace engine::camera {

// Camera, VirtualCamera and CameraBrain, with the fields scene files author.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::camera
