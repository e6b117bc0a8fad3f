/*
 * Makes two rows of portals exclude each other. Awake subscribes to every portal's event, and a
 * used portal then disables the colliders of the opposite row and deactivates the divider, all
 * inside its own trigger call.
 */
#include "Game/CountPortal/CountPortalsDouble.h"

#include "Game/CountPortal/CountModifierPortal.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"

namespace Game::CountPortal {

void CountPortalsDouble::Awake() {
  for (auto& portal : _leftPortals) portal->OnHumanTriggered.Add(this, &CountPortalsDouble::DisableRightPortals);
  for (auto& portal : _rightPortals) portal->OnHumanTriggered.Add(this, &CountPortalsDouble::DisableLeftPortals);
}

void CountPortalsDouble::DisableVolumes(const std::vector<engine::Ref<CountModifierPortal>>& portals) {
  // Only the collider is disabled, so the portals of the unused row stay in the scene but no
  // longer take contacts. A portal without a collider is skipped.
  for (auto& portal : portals)
    if (auto* volume = portal->GetGameObject().GetComponent<engine::physics::Collider>()) volume->SetEnabled(false);
}

void CountPortalsDouble::DisableRightPortals() {
  DisableVolumes(_rightPortals);
  DisableObstacle();
}

void CountPortalsDouble::DisableLeftPortals() {
  DisableVolumes(_leftPortals);
  DisableObstacle();
}

void CountPortalsDouble::DisableObstacle() { _centerObstacle->SetActive(false); }

void CountPortalsDouble::Reflect(engine::data::TypeBuilder<CountPortalsDouble>& b) {
  b.Field("_centerObstacle", &CountPortalsDouble::_centerObstacle)
      .Field("_leftPortals", &CountPortalsDouble::_leftPortals)
      .Field("_rightPortals", &CountPortalsDouble::_rightPortals);
}

}  // namespace Game::CountPortal
