#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/TrackFollower.h"

namespace Game::Player {

// Steers the crowd: the horizontal drag moves a target sideways offset within ±limit, which
// slides back to the middle while the pointer is up, and the crowd follower's actual offset
// eases towards that target.
class PlayerFollowerSideMotion : public engine::Component {
 public:
  // The follower's actual sideways offset, not the target.
  float CurrentSideOffset() const { return _splineFollower->Offset().x; }
  float CurrentMaxSideOffset() const { return _currentMaxSideOffset; }
  engine::track::TrackFollower& TrackFollower() const { return *_splineFollower; }

  void Awake() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<PlayerFollowerSideMotion>& b);

 private:
  engine::Ref<engine::track::TrackFollower> _splineFollower;
  float _initialMaxSideOffset = 0;
  float _offsetMultiplier = 0;
  float _interpolationSpeed = 0;
  float _slideBackInterpolationSpeed = 0;
  engine::vec2 _currentOffset{0};
  float _currentMaxSideOffset = 0;
};

}  // namespace Game::Player
