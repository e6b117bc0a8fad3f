#pragma once
#include "Services/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace UI {

// Sends a stream of coin icons from one place on the screen to another. The icons come from the
// object pooler and go back to it when they land, so a stream makes no new objects once the
// pool holds enough coins.
class CoinAnimator : public Services::Singleton<CoinAnimator> {
 public:
  static constexpr const char* PoolCoinUI = "CoinUI";

  int defaultCoinsCount = 15;

  void SpawnMovingCoins(engine::Transform& fromTransform, engine::Transform& toTransform, float duration);
  // Nothing for a count of 0 or below. The flight time divides by half the count in whole
  // numbers, so a single coin is refused.
  void SpawnMovingCoins(engine::Transform& fromTransform, engine::Transform& toTransform, int coinsCount,
                        float duration);

  static void Reflect(engine::data::TypeBuilder<CoinAnimator>& b);

 private:
  engine::Routine MoveCoins(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to, int count,
                            float duration);
};

}  // namespace UI
