#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::track {
class TrackFollower;
}
namespace engine::ui {
class TextLabel;
}

namespace UI {

// Feeds the level's progress bar with how far the crowd has come along the track (0 at its
// start, 1 at the finish) and writes the level numbers at the bar's two ends. The bar is fed
// only once its grow-in has ended, since every slide of its value stops the bar's other tweens,
// and is emptied again on the start screen while it is out of view.
class LevelProgressFeed : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<LevelProgressFeed>& b);

 private:
  float CrowdProgress() const;
  void ShowLevelNumbers();

  engine::Ref<engine::track::TrackFollower> _crowdFollower;
  engine::Ref<engine::ui::TextLabel> _fromLevelText;
  engine::Ref<engine::ui::TextLabel> _toLevelText;
  float _growTime = 0.5f;
  float _step = 0.002f;

  float inProcess_ = 0;
  float fed_ = 0;
};

}  // namespace UI
