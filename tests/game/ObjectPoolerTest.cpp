/*
 * Checks how a pooler hands out copies of templates by tag, takes them back at once or after a
 * delay, and picks from weighted groups. The fixture keeps the templates, pools and groups and
 * appends raw pointers to the pooler's public lists, so a test first adds its pools and then
 * spawns. The tag maps are built from those lists no later than the first spawn, which is where
 * clashing tags show up. Copies are told apart by address, and ActiveSelf tells whether one is out
 * or back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjectPooler.h"
#include "Pool.h"
#include "PoolGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "tests/support/SceneFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

class ObjectPoolerTest : public testing_support::SceneFixture {
 protected:
  ObjectPoolerTest() : pooler(scene->CreateObject("Pooler").AddComponent<ObjectPooler>()) {}

  // A pool of copies of an empty object named `name`, tagged `tag` as typed in the asset.
  Pool& AddPool(const std::string& name, const std::string& tag, bool nameAsTag = false) {
    // The name is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
    templates.push_back(engine::data::TemplateFromText(R"({"name": ")" + name + R"("})", name + ".json"));
    // Held through a pointer so that its address stays the same when the vector grows, as the
    // pooler keeps that address.
    auto& pool = *pools.emplace_back(std::make_unique<Pool>());
    pool.prefab = templates.back().get();
    pool.poolTag = tag;
    pool.nameAsTag = nameAsTag;
    pooler.pools.push_back(&pool);
    return pool;
  }
  PoolGroup& AddGroup(const std::string& tag, std::vector<WeightedPool> entries) {
    auto& group = *groups.emplace_back(std::make_unique<PoolGroup>());
    group.groupTag = tag;
    group.poolsInGroup = std::move(entries);
    pooler.poolGroups.push_back(&group);
    return group;
  }

  std::vector<std::unique_ptr<engine::data::Template>> templates;
  std::vector<std::unique_ptr<Pool>> pools;
  std::vector<std::unique_ptr<PoolGroup>> groups;
  ObjectPooler& pooler;
};

TEST_F(ObjectPoolerTest, ReturnedCopiesComeBackOldestFirstWhereTheyWereLeft) {
  AddPool("Cube", "cube");
  GameObject& a = pooler.SpawnObject("cube");
  GameObject& b = pooler.SpawnObject("cube");
  ASSERT_NE(&a, &b);
  a.GetTransform().SetPosition({1, 2, 3});
  pooler.ReturnObject(a, "cube");
  pooler.ReturnObject(b, "cube");
  pooler.ReturnObject(a, "cube");  // a second return is ignored
  EXPECT_FALSE(a.ActiveSelf());

  EXPECT_EQ(&pooler.SpawnObject("cube"), &a);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_EQ(a.GetTransform().Position(), engine::vec3(1, 2, 3));
  EXPECT_EQ(&pooler.SpawnObject("cube"), &b);
  EXPECT_NE(&pooler.SpawnObject("cube"), &a);  // the queue is empty again: a new copy
}

TEST_F(ObjectPoolerTest, CopiesKeepTheTemplateNameUnderAHolderNamedAfterTheTag) {
  AddPool("HumanFollower", "typed tag", true);
  // With nameAsTag set the template's name is the tag, so the typed one finds no pool.
  EXPECT_THROW(pooler.SpawnObject("typed tag"), engine::Error);
  GameObject& first = pooler.SpawnObject("HumanFollower");
  GameObject& second = pooler.SpawnObject("HumanFollower");
  EXPECT_EQ(first.Name(), "HumanFollower");
  engine::Transform* holder = first.GetTransform().Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetGameObject().Name(), "HumanFollowerPool");
  EXPECT_EQ(holder->Parent(), &pooler.GetTransform());
  EXPECT_EQ(second.GetTransform().Parent(), holder);

  // The holder goes away while its pool is in use; the next spawn must still give its copy a
  // parent of the same name.
  scene->Destroy(holder->GetGameObject());
  Frames(1);
  GameObject& third = pooler.SpawnObject("HumanFollower");
  ASSERT_NE(third.GetTransform().Parent(), nullptr);
  EXPECT_EQ(third.GetTransform().Parent()->GetGameObject().Name(), "HumanFollowerPool");
}

TEST_F(ObjectPoolerTest, MissingTagsAreLoggedAndFail) {
  engine::LogCapture log;
  AddPool("Cube", "cube");
  GameObject& cube = pooler.SpawnObject("cube");
  EXPECT_THROW(pooler.SpawnObject("coin"), engine::Error);
  EXPECT_THROW(pooler.ReturnObject(cube, "coin"), engine::Error);
  EXPECT_THROW(pooler.SpawnRandomObject("crates"), engine::Error);
  // One line comes from the failed spawn and one from the failed return; the text is matched as
  // logged, spelling included.
  EXPECT_EQ(log.Count(LogLevel::Error, "Threse is no pool with pooltag == coin"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "Threse is no poolgroup with grouptag == crates"), 1);
  EXPECT_TRUE(cube.ActiveSelf());
}

TEST_F(ObjectPoolerTest, WeightedChoiceGivesTheFirstEntryItsWeightPlusOneOutcomes) {
  Pool& a = AddPool("A", "a");
  Pool& b = AddPool("B", "b");
  // Weights 0 and 5 give six equally likely outcomes, 0 to 5: A takes 0 + 1 of them and B the
  // other five. With the 5 first, A takes 5 + 1, all six, and B is never drawn.
  AddGroup("zeroFirst", {{0, &a}, {5, &b}});
  AddGroup("zeroLast", {{5, &a}, {0, &b}});
  const int draws = 6000;
  int firstChosen = 0;
  for (int i = 0; i < draws; ++i) {
    GameObject* object = pooler.SpawnWeightedRandomObject("zeroFirst");
    ASSERT_NE(object, nullptr);
    if (object->Name() == "A") ++firstChosen;
    pooler.ReturnObject(*object, object->Name() == "A" ? "a" : "b");
  }
  // 1/6 of the draws, within four standard deviations (about 115).
  EXPECT_NEAR(firstChosen, draws / 6, 115);
  for (int i = 0; i < 200; ++i) {
    GameObject* object = pooler.SpawnWeightedRandomObject("zeroLast");
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->Name(), "A");
    pooler.ReturnObject(*object, "a");
  }
}

TEST_F(ObjectPoolerTest, AnEmptyGroupGivesNothingByWeightAndFailsUniformly) {
  engine::LogCapture log;
  AddGroup("empty", {});
  // By weight the caller gets null and a log line, while the uniform pick throws, so callers must
  // handle the two differently.
  EXPECT_EQ(pooler.SpawnWeightedRandomObject("empty", {1, 1, 1}, engine::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Return null with 0 weight. Maybe weight are not assigned."), 1);
  EXPECT_THROW(pooler.SpawnRandomObject("empty"), engine::OutOfRangeError);
}

TEST_F(ObjectPoolerTest, DelayedReturnsWaitInRealTimeAndCallBackAfterTheReturn) {
  AddPool("Cube", "cube");
  GameObject& cube = pooler.SpawnObject("cube");
  GameObject& destroyed = pooler.SpawnObject("cube");
  int calls = 0;
  bool queuedWhenCalled = false;
  pooler.DelayedReturnObject(cube, "cube", 1, [&] {
    ++calls;
    // Reads the state from inside the callback, which shows that the copy was put back before the
    // callback ran.
    queuedWhenCalled = !cube.ActiveSelf();
  });
  // This copy is destroyed while its return is pending, so its callback must not run and calls
  // stops at 1.
  pooler.DelayedReturnObject(destroyed, "cube", 1, [&] { ++calls; });
  scene->Destroy(destroyed);
  engine::Time::SetTimeScale(0);  // game time stands still; the returns do not
  Seconds(0.9f);
  EXPECT_TRUE(cube.ActiveSelf());
  EXPECT_EQ(calls, 0);
  Seconds(0.2f);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(cube.ActiveSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(queuedWhenCalled);

  GameObject& again = pooler.SpawnObject("cube");
  EXPECT_EQ(&again, &cube);
  pooler.DelayedReturnObject(again, "cube", 0);
  EXPECT_FALSE(again.ActiveSelf());  // no delay: back before the call returns
}

TEST_F(ObjectPoolerTest, AutoReturnTakesEveryCopyBackAfterItsDelay) {
  Pool& pool = AddPool("Coin", "coin");
  pool.autoReturn = true;
  GameObject& coin = pooler.SpawnObject("coin");
  // No delay is set here, so the pool's own default applies; checks at 0.95 s and 1.05 s place it
  // close to one second.
  Seconds(0.95f);
  EXPECT_TRUE(coin.ActiveSelf());
  Seconds(0.1f);
  EXPECT_FALSE(coin.ActiveSelf());
  EXPECT_EQ(&pooler.SpawnObject("coin"), &coin);
}

TEST_F(ObjectPoolerTest, RebuildingTheMapsForgetsTheQueuedCopies) {
  AddPool("Cube", "cube");
  GameObject& cube = pooler.SpawnObject("cube");
  pooler.ReturnObject(cube, "cube");
  // The rebuild starts with empty queues, so the returned cube stays inactive in the scene but is
  // not handed out again.
  pooler.InitializePooler();
  GameObject& next = pooler.SpawnObject("cube");
  EXPECT_NE(&next, &cube);
  EXPECT_FALSE(cube.ActiveSelf());
}

TEST_F(ObjectPoolerTest, DuplicateTagsStopTheBuild) {
  AddPool("A", "same");
  AddPool("B", "same");
  EXPECT_THROW(pooler.SpawnObject("same"), engine::Error);
}

}  // namespace
