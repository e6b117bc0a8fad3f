#include "Game/Player/CrowdCountPlacement.h"

#include <algorithm>
#include <limits>

#include "Game/Player/PlayerCrowdHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace Game::Player {

void CrowdCountPlacement::LateUpdate() {
  if (!_crowd || _crowd->Clones().empty()) return;
  const engine::Transform& crowd = _crowd->GetTransform();
  const float crowdScale = crowd.LossyScale().y;
  engine::vec3 sum(0);
  float top = std::numeric_limits<float>::lowest();
  int n = 0;
  // The crowd's own list of its humans' transforms, the same humans in the same order.
  for (const engine::Transform* human : _crowd->Placements().Transforms()) {
    if (!human) continue;
    const engine::Transform& t = *human;
    // A human in the crowd is placed in the crowd's own space: no world placement is needed.
    const bool inCrowd = t.Parent() == &crowd;
    const engine::vec3 p = inCrowd ? t.LocalPosition() : crowd.InverseTransformPoint(t.Position());
    sum += p;
    top = std::max(top, p.y + (inCrowd ? crowdScale * t.LocalScale().y : t.LossyScale().y) * _humanHeight);
    ++n;
  }
  if (n == 0) return;
  const engine::vec3 centre = sum / static_cast<float>(n);
  // The camera looks down on the crowd from behind: a wider crowd needs the number higher to
  // clear the heads at its front.
  const float y = top + _lift + _liftPerRadius * _crowd->CurrentCrowdRadius();
  GetTransform().SetLocalPosition({centre.x, y, centre.z});
}

void CrowdCountPlacement::Reflect(engine::data::TypeBuilder<CrowdCountPlacement>& b) {
  b.Field("_crowd", &CrowdCountPlacement::_crowd)
      .Field("_humanHeight", &CrowdCountPlacement::_humanHeight, {.help = "A human's height at scale 1."})
      .Field("_lift", &CrowdCountPlacement::_lift, {.help = "Gap between the highest head and the number."})
      .Field("_liftPerRadius", &CrowdCountPlacement::_liftPerRadius,
             {.help = "Extra height for each unit of the crowd's radius."});
}

}  // namespace Game::Player
