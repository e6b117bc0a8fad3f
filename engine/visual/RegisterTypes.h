#pragma once

namespace engine::data {
class Registry;
}

namespace engine::visual {

// Materials, skies, mesh renderers and the light and fog settings of scene files.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::visual
