/*
 * Checks when the coins of a coin animation take off, how long they fly and where they land. The
 * fixture feeds the animator from a real pooler, whose coin template carries a probe that notes
 * the time of each take-off. Watch steps the frames and turns a coin's change from active to
 * inactive into a Flight, which the test compares with the expected times and targets.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ObjectPooler.h"
#include "Pool.h"
#include "UI/CoinAnimator.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "tests/support/SceneFixture.h"

using engine::GameObject;
using engine::vec3;
using UI::CoinAnimator;

namespace {

// On the coin template: notes when each copy takes off.
class CoinProbe : public engine::Component {
 public:
  // Runs again when a pooled coin is activated again, so a reused coin overwrites its earlier
  // take-off.
  void OnEnable() override { enabledAt = engine::Time::GameTime(); }
  float enabledAt = -1;
};

struct Flight {
  float takeOff;
  float landing;  // the end of the frame in which the coin went back to the pool
  vec3 landedAt;
};

class CoinAnimatorTest : public testing_support::SceneFixture {
 protected:
  CoinAnimatorTest() {
    engine::data::Registry::Global().Component<CoinProbe>("CoinProbe");
    coinTemplate = engine::data::TemplateFromText(R"({"name": "CoinUI", "components": [{"type": "CoinProbe"}]})", "CoinUI.json");
    pool.prefab = coinTemplate.get();
    auto& pooler = scene->CreateObject("Pooler").AddComponent<ObjectPooler>();
    pooler.pools.push_back(&pool);
    animator = &scene->CreateObject("CoinAnimator").AddComponent<CoinAnimator>();
    from = &scene->CreateObject("From").GetTransform();
    to = &scene->CreateObject("To").GetTransform();
    from->SetPosition({10, 20, 0});
    to->SetPosition({300, 900, 0});
  }

  // Steps frames for `seconds`, noting every coin of the animator that went back to the pool.
  std::vector<Flight> Watch(float seconds) {
    std::vector<Flight> flights;
    std::map<const GameObject*, bool> wasActive;
    auto look = [&] {
      for (engine::Transform* child : animator->GetTransform().Children()) {
        GameObject& coin = child->GetGameObject();
        const bool active = coin.ActiveSelf();
        // A coin not seen before starts as inactive in the map, so only one seen in the air
        // earlier can count as landed.
        if (wasActive[&coin] && !active)
          flights.push_back({coin.GetComponent<CoinProbe>()->enabledAt, engine::Time::GameTime(),
                             child->Position()});
        wasActive[&coin] = active;
      }
    };
    look();
    const float end = engine::Time::RealTime() + seconds;
    while (engine::Time::RealTime() < end) {
      Frames(1);
      look();
    }
    return flights;
  }

  std::unique_ptr<engine::data::Template> coinTemplate;
  Pool pool;
  CoinAnimator* animator = nullptr;
  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;
};

TEST_F(CoinAnimatorTest, CoinsLeaveEvenlyAndEachFliesToWhereTheTargetWasAtItsTakeOff) {
  struct Case {
    int count;  // 0: the animator's default of 15
    float duration;
    float flight;
  };
  // In both rows the flight is the duration over half the count, with the half rounded down: 2 / 7
  // for 15 coins in 2 s, and 1 / 1 for 2 coins in 1 s.
  for (const Case& c : {Case{0, 2, 2.0f / 7}, Case{2, 1, 1}}) {
    SCOPED_TRACE(c.count);
    const int count = c.count ? c.count : 15;
    const vec3 firstTarget = to->Position();
    if (c.count)
      animator->SpawnMovingCoins(*from, *to, c.count, c.duration);
    else
      animator->SpawnMovingCoins(*from, *to, c.duration);
    const float start = engine::Time::GameTime();
    // Moved after the first take-off: only the later coins go to the new place.
    const vec3 laterTarget = firstTarget + vec3(5, -5, 0);
    to->SetPosition(laterTarget);

    const std::vector<Flight> flights = Watch(c.duration + c.flight + 0.1f);
    ASSERT_EQ(static_cast<int>(flights.size()), count);
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const Flight& f = flights[i];
      // Coin i leaves at i * duration / count: with 15 coins in 2 s, coin 3 is due at 0.4 s, give
      // or take a frame.
      EXPECT_NEAR(f.takeOff - start, i * c.duration / count, Step * 1.01f);
      // The landing is noted at the end of its frame, so it may be up to a frame late but not
      // early.
      EXPECT_GE(f.landing - f.takeOff, c.flight - 1e-4f);
      EXPECT_LT(f.landing - f.takeOff, c.flight + Step * 1.01f);
      // The first coin leaves inside the spawn call, before the target was moved, so it keeps the
      // old place.
      const vec3 target = i == 0 ? firstTarget : laterTarget;
      EXPECT_NEAR(glm::distance(f.landedAt, target), 0, 1e-3f);
    }
    to->SetPosition(firstTarget);
  }
}

TEST_F(CoinAnimatorTest, NoCoinsLaunchNothingAndOneCoinIsRefused) {
  animator->SpawnMovingCoins(*from, *to, 0, 2);
  animator->SpawnMovingCoins(*from, *to, -3, 2);
  EXPECT_EQ(animator->GetTransform().ChildCount(), 0);
  EXPECT_THROW(animator->SpawnMovingCoins(*from, *to, 1, 2), engine::Error);
  // Frames are stepped so that a launch merely put off would show too.
  Frames(5);
  EXPECT_EQ(animator->GetTransform().ChildCount(), 0);
}

}  // namespace
