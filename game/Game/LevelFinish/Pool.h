#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace Game::LevelFinish {

// The contact volume of the finish pool. Every human that enters it reports where it went in
// and raises the level's splash; in the game only the leader ever gets there.
class Pool : public engine::Component {
 public:
  // The world position of the human that entered.
  engine::Event<engine::vec3> OnHumanTriggered;

  void OnTriggerEnter(engine::Component& otherVolume) override;
};

}  // namespace Game::LevelFinish
