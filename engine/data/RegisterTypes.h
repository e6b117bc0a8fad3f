#pragma once

namespace engine::data {

class Registry;

// The types the data module itself defines. Curves, gradients, colours and references are value
// kinds of the loader rather than registered types, so this adds nothing yet; the app calls it
// like every other module's.
void RegisterTypes(Registry& registry);

}  // namespace engine::data
