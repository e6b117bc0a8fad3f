#pragma once
#include "engine/core/Ref.h"

namespace engine::physics {
class Collider;
}

namespace Game::HumanComponents {

class Human;

// What a human hands to its contact listeners: itself and the volume it entered.
struct HumanCollisionMembers {
  engine::Ref<Human> Origin;
  engine::Ref<engine::physics::Collider> Collider;
};

}  // namespace Game::HumanComponents
