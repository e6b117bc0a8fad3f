#pragma once

namespace engine::data {
class Registry;
}

namespace engine::ui {

// The canvas, the widgets, the labels and the world's sprites and masks, with the fields scene
// and level files author.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::ui
