#pragma once
#include <optional>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine {
class Scene;
namespace physics {
class Collider;
}
}  // namespace engine

namespace devtools {

// Where the bot wants the crowd's sideways offset to be: through the gate of the row ahead that
// leaves the largest crowd, around a lone gate that would shrink it, and clear of the obstacles
// close ahead. Moving obstacles block the whole stretch they have been seen to sweep.
class AutoplaySteering {
 public:
  struct Aim {
    float target = 0;  // wanted sideways offset of the crowd's follower
    float current = 0;  // its offset now
  };
  // What the bot has seen of an obstacle's contact volume.
  struct Sweep {
    float from, to;  // sideways extent seen so far
    engine::vec3 lastCentre;
    bool moving = false;
  };
  using Sweeps = std::unordered_map<const engine::physics::Collider*, Sweep>;

  // Empty when there is no crowd on a track to steer.
  std::optional<Aim> Choose(engine::Scene& scene);
  // Forgets the sweeps of the moving obstacles of the level left.
  void Reset() { sweeps_.clear(); }

 private:
  Sweeps sweeps_;
};

}  // namespace devtools
