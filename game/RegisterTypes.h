#pragma once

namespace engine::data {
class Registry;
}

namespace game {

// Every component, data asset, record and enum the game's files can name.
void RegisterTypes(engine::data::Registry& registry);

// One per area of the game, each defined next to the types it registers.
void RegisterFoundationTypes(engine::data::Registry& registry);
void RegisterLevelFlowTypes(engine::data::Registry& registry);
void RegisterCrowdTypes(engine::data::Registry& registry);
void RegisterServicesTypes(engine::data::Registry& registry);
void RegisterFinishTypes(engine::data::Registry& registry);

}  // namespace game
