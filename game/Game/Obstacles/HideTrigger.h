#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/visual/MeshRenderer.h"

namespace Game::Obstacles {

// A volume on the track that clears the view: when the first human reaches it, the scenery of
// its group fades out and is then switched off. Text labels are not faded (their objects carry
// "Text" in their names); they go with the group.
class HideTrigger : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Component& otherVolume) override;

  // Starts the fade whether or not a human has come yet.
  void SmoothHide();

  static void Reflect(engine::data::TypeBuilder<HideTrigger>& b);

 private:
  engine::Routine Hide();

  engine::Ref<engine::Transform> _renderersHolder;
  float _hideDelay = 0;
  float _hideTime = 0;
  // Collected once: visuals that are inactive then, or come later, just vanish with the group.
  std::vector<engine::Ref<engine::visual::MeshRenderer>> _renderers;
  bool _alreadyTriggered = false;
};

}  // namespace Game::Obstacles
