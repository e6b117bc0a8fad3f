/*
 * Each call starts its own routine, so streams can overlap. The routine launches pooled coins at
 * even intervals and, at each take-off, starts the flight and books the coin's return to the pool
 * after the same flight time.
 */
#include "UI/CoinAnimator.h"

#include "ObjectPooler.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace UI {

void CoinAnimator::SpawnMovingCoins(engine::Transform& fromTransform, engine::Transform& toTransform, float duration) {
  SpawnMovingCoins(fromTransform, toTransform, defaultCoinsCount, duration);
}

void CoinAnimator::SpawnMovingCoins(engine::Transform& fromTransform, engine::Transform& toTransform, int coinsCount,
                                    float duration) {
  if (coinsCount <= 0) return;
  if (coinsCount == 1) throw engine::Error("A coin stream needs at least 2 coins, got 1.");
  StartRoutine(MoveCoins(&fromTransform, &toTransform, coinsCount, duration));
}

engine::Routine CoinAnimator::MoveCoins(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to,
                                        int count, float duration) {
  // With 15 coins over 2 seconds, 15 / 2 is 7 and a flight lasts about 0.29 seconds. Launches are
  // about 0.13 seconds apart, so roughly two coins are in the air at once and the last lands
  // shortly after the 2 seconds.
  const float flightTime = duration / static_cast<float>(count / 2);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& coin = ObjectPooler::Instance().SpawnObject(PoolCoinUI);
    engine::Transform& coinTransform = coin.GetTransform();
    coinTransform.SetParent(&GetTransform(), true);
    // The start is read anew for each coin, so the source has to exist until the last launch.
    coinTransform.SetPosition(from->Position());
    // The end point is where the target is at take-off; a target that moves later is not followed.
    engine::tween::MoveTo(coinTransform, to->Position(), flightTime);
    // Pooled copies carry their template's name, which is their pool's tag.
    ObjectPooler::Instance().DelayedReturnObject(coin, coin.Name(), flightTime);
    co_await engine::WaitForSeconds{duration / static_cast<float>(count)};
  }
}

void CoinAnimator::Reflect(engine::data::TypeBuilder<CoinAnimator>& b) {
  b.Field("defaultCoinsCount", &CoinAnimator::defaultCoinsCount);
}

}  // namespace UI
