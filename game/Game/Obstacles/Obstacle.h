#pragma once
#include "engine/core/Component.h"

namespace Game::Obstacles {

// Marks a contact volume's object as an obstacle: a human of the crowd that touches it leaves
// the crowd and is knocked out.
class Obstacle : public engine::Component {};

}  // namespace Game::Obstacles
