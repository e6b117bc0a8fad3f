#pragma once

namespace engine::tween {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutCubic, OutBack, InBack };

// The eased progress for a normalised time t in [0, 1]; every ease gives 0 at 0 and 1 at 1,
// the Back eases leave [0, 1] on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
