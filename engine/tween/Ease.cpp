/*
 * Maps normalised time to eased progress, one polynomial per ease.
 */
#include "engine/tween/Ease.h"

namespace engine::tween {
namespace {
// Sets how far the Back eases swing out: InBack dips to about -0.1 near t = 0.42.
constexpr float Overshoot = 1.70158f;
}

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      const float u = 2 * t;
      // Both halves give 0.5 at t = 0.5, so the curve joins without a jump.
      if (u < 1) return 0.5f * u * u * u;
      const float v = u - 2;
      return 0.5f * (v * v * v + 2);
    }
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((Overshoot + 1) * u + Overshoot) + 1;
    }
    case Ease::InBack:
      return t * t * ((Overshoot + 1) * t - Overshoot);
  }
  return t;
}

}  // namespace engine::tween
