#pragma once

namespace engine::data {
class Registry;
}

namespace game {

// Every component, data asset, record and enum the game's files can name, and the game's figures.
void RegisterTypes(engine::data::Registry& registry);

// The game's special meshes (the human figure, the track's tube) and the figure's vertex shader.
void RegisterFigures();

// One per area of the game, each defined next to the types it registers.
void RegisterFoundationTypes(engine::data::Registry& registry);
void RegisterLevelFlowTypes(engine::data::Registry& registry);
void RegisterCrowdTypes(engine::data::Registry& registry);
void RegisterServicesTypes(engine::data::Registry& registry);
void RegisterFinishTypes(engine::data::Registry& registry);

}  // namespace game
