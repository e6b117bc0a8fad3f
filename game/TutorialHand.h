#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Prefab;
}
namespace engine::ui {
class Image;
}

// A hand picture that mirrors the player's finger: it glides after a held pointer, presses in
// once it has caught up, plays a short tap where the player taps without dragging, and can leave
// a fading trail of copies. Positions are screen pixels, the pointer's own space.
class TutorialHand : public engine::Component {
 public:
  static engine::Color GetTargetColor(engine::Color color, float a);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::data::TypeBuilder<TutorialHand>& b);

 private:
  engine::vec2 HandPosition() const;
  void SpawnTrailCopy();
  void PlayTap(engine::vec2 p);
  void Follow();

  float _clickMoveTime = 0;
  engine::Ref<engine::ui::Image> _handImage;
  bool _useTrail = false;
  float _trailSpawnDistance = 0;
  float _trailLifeTime = 0;
  const engine::Prefab* _trailImagePrefab = nullptr;
  engine::Ref<engine::Transform> _trailHolder;
  float _distance = 0;
  engine::vec2 _targetPosition{0};
  engine::vec2 _clickPosition{0};
  engine::tween::Sequence _clickSeq;
};
