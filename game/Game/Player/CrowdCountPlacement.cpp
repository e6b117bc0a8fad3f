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
  // What the crowd's pass has just placed is read from its arrays; a human it did not place in
  // the crowd's space this frame is read from its transform.
  const HumanComponents::TubePlacements& placements = _crowd->Placements();
  // Read once: the loop's calls could change them as far as the compiler knows, they do not.
  const size_t count = placements.Count();
  const float humanHeight = _humanHeight;
  for (size_t i = 0; i < count; ++i) {
    engine::vec3 p;
    float height;
    if (const engine::vec3* placed = placements.PlacedUnder(i, crowd)) {
      p = *placed;
      height = crowdScale * placements.ScaleY(i);
    } else if (const engine::Transform* t = placements.TransformAt(i)) {
      // A human in the crowd is placed in the crowd's own space: no world placement is needed.
      const bool inCrowd = t->Parent() == &crowd;
      p = inCrowd ? t->LocalPosition() : crowd.InverseTransformPoint(t->Position());
      height = inCrowd ? crowdScale * t->LocalScale().y : t->LossyScale().y;
    } else {
      continue;
    }
    sum += p;
    top = std::max(top, p.y + height * humanHeight);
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
