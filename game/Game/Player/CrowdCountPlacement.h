#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::Player {

class PlayerCrowdHandler;

// Keeps the crowd's count display above the heads of the crowd, however wide and tall the crowd
// has grown, so that no human stands in front of the number. The display is a child of the crowd
// object, as the humans are.
class CrowdCountPlacement : public engine::Component {
 public:
  void LateUpdate() override;

  static void Reflect(engine::data::TypeBuilder<CrowdCountPlacement>& b);

 private:
  engine::Ref<PlayerCrowdHandler> _crowd;
  float _humanHeight = 1;
  float _lift = 0.4f;
  float _liftPerRadius = 0.5f;
};

}  // namespace Game::Player
