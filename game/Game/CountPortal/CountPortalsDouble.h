#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::CountPortal {

class CountModifierPortal;

// A left and a right row of portals with a divider between them: as soon as a portal of one row
// is used, the other row's portals and the divider stop acting.
class CountPortalsDouble : public engine::Component {
 public:
  void DisableRightPortals();
  void DisableLeftPortals();
  void DisableObstacle();

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<CountPortalsDouble>& b);

 private:
  static void DisableVolumes(const std::vector<engine::Ref<CountModifierPortal>>& portals);

  engine::Ref<engine::GameObject> _centerObstacle;
  std::vector<engine::Ref<CountModifierPortal>> _leftPortals;
  std::vector<engine::Ref<CountModifierPortal>> _rightPortals;
};

}  // namespace Game::CountPortal
