#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::LevelFinish {

// The spectators around the finish: each gets a random cheering style and one of three colours
// when its level is built, and keeps them for the level.
class Fans : public engine::Component {
 public:
  // The float parameter of the spectators' controllers that blends the cheers.
  static constexpr const char* CheerType = "CheerType";

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<Fans>& b);

 private:
  std::vector<engine::Ref<engine::anim::Animator>> _fans;
};

}  // namespace Game::LevelFinish
