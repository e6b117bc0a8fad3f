#pragma once

namespace engine::data {
class Registry;
}

namespace engine {

// Registers the types of every engine module with `registry`, in an order where a module comes
// after those whose types it names. Calling it again starts every entry afresh.
void RegisterEngineTypes(data::Registry& registry);

}  // namespace engine
