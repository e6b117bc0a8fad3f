/*
 * Registers the level flow: its enums first, then the level record and managers, then the UI and
 * camera components that follow the level's phases. The enum names are what authored fields such
 * as a button's click state or level action are written with.
 */
#include "FBManager.h"
#include "GAManager.h"
#include "Level.h"
#include "LevelManager.h"
#include "LevelTransitionEffect.h"
#include "Quill/UI/Camera/CameraSystem.h"
#include "Quill/UI/Elements/LevelTitle.h"
#include "Quill/UI/Elements/PlayerHealthBar.h"
#include "Quill/UI/Elements/SwitchPanelButton.h"
#include "Quill/UI/Main/Panel.h"
#include "Quill/UI/Main/UIManager.h"
#include "RegisterTypes.h"
#include "engine/data/Registry.h"

namespace game {

void RegisterLevelFlowTypes(engine::data::Registry& registry) {
  using namespace Quill::UI;
  using Action = Elements::SwitchPanelButton::LevelManagerAction;
  // One list serves both enums, so UIState and CameraState must agree on names and numbers. A
  // phase added to just one of them needs a separate list.
  const std::vector<std::pair<std::string, int>> phases = {{"Start", 0}, {"Process", 1}, {"Win", 2}, {"Fail", 3}};
  registry.Enum<Main::UIState>("UIState", phases);
  registry.Enum<Camera::CameraState>("CameraState", phases);
  // Mirrors the values declared in SwitchPanelButton.h, where Restart is 2 and Next is 3; the two
  // lists have to change together.
  registry.Enum<Action>("LevelManagerAction", {{"None", 0}, {"Start", 1}, {"Restart", 2}, {"Next", 3}});

  registry.Record<Level>("Level", &Level::Reflect);
  registry.Component<LevelManager>("LevelManager", &LevelManager::Reflect);
  registry.Component<LevelTransitionEffect>("LevelTransitionEffect", &LevelTransitionEffect::Reflect);
  registry.Component<GAManager>("GAManager");
  registry.Component<FBManager>("FBManager");

  registry.Component<Main::Panel>("Panel", &Main::Panel::Reflect);
  registry.Component<Main::UIManager>("UIManager", &Main::UIManager::Reflect);
  registry.Component<Camera::CameraSystem>("CameraSystem", &Camera::CameraSystem::Reflect);
  registry.Component<Elements::LevelTitle>("LevelTitle", &Elements::LevelTitle::Reflect);
  registry.Component<Elements::PlayerHealthBar>("PlayerHealthBar");
  registry.Component<Elements::SwitchPanelButton>("SwitchPanelButton", &Elements::SwitchPanelButton::Reflect);
}

}  // namespace game
