#pragma once

namespace app {

// Registers the types of every engine module and of the game with the global registry, once,
// before any file is loaded.
void RegisterAllTypes();

}  // namespace app
