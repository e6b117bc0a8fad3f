/*
 * Places the barrel afresh each frame from the game clock alone, so no error builds up from frame
 * to frame; a full swing takes 2π, about 6.28, on that clock.
 */
#include "Game/Obstacles/ModularMotion/BarrelRoll.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Registry.h"

namespace Game::Obstacles::ModularMotion {

void BarrelRoll::Update() {
  engine::Transform& barrel = *_barrel;
  // The sine of the precise clock keeps its accuracy however long the game has run.
  const float x = _maxSideOffset * static_cast<float>(std::sin(engine::Time::GameTimePrecise()));
  // The curve is read by distance, so both sides rise alike: with a side offset of 2, x = -2 and x
  // = 2 both read it at 2.
  const float y = _heightCurve.Evaluate(std::abs(x));
  barrel.SetLocalPosition({x, y, barrel.LocalPosition().z});
}

void BarrelRoll::Reflect(engine::data::TypeBuilder<BarrelRoll>& b) {
  b.Field("_barrel", &BarrelRoll::_barrel, {.help = "The object that swings."})
      .Field("_maxSideOffset", &BarrelRoll::_maxSideOffset,
             {.help = "How far the swing reaches to each side, in the barrel's parent's units."})
      .Field("_heightCurve", &BarrelRoll::_heightCurve,
             {.help = "Height of the barrel over its sideways distance from the middle."});
}

}  // namespace Game::Obstacles::ModularMotion
