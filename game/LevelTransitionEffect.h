#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class Sprite;
class SpriteMask;
}  // namespace engine::ui

// Covers a level change with a closing and opening hole: a backdrop just in front of the main
// camera, drawn only outside a round hole that shrinks to nothing and grows back.
class LevelTransitionEffect : public engine::Component {
 public:
  static const engine::Ref<LevelTransitionEffect>& Default() { return _default; }

  // Closes the hole in 0.5 s, runs `onComplete` (may be empty) with the view covered, then opens
  // the hole in 0.5 s. Returns at once.
  void DoTransition(std::function<void()> onComplete);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::data::TypeBuilder<LevelTransitionEffect>& b);

 private:
  engine::Ref<engine::ui::Sprite> _back;
  engine::Ref<engine::ui::SpriteMask> _hole;

  static inline engine::Ref<LevelTransitionEffect> _default;
};
