/*
 * Looks pools up by tag and moves copies between use and their pool's queue. Every spawn call ends
 * in SpawnObject by tag: the random ones first pick a tag from a group, and the ones with a
 * position place the copy afterwards. That call reuses a waiting copy or makes a new one, and may
 * start the delayed return that ends in ReturnObject. The three maps are filled together by the
 * first lookup that finds its map missing; pools come first, because the group lists copy tags
 * that step settles.
 */
#include "ObjectPooler.h"

#include "Pool.h"
#include "PoolGroup.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

using engine::GameObject;

namespace {

// Throws on a missing key, where operator[] would insert an empty entry; the result is const when
// the map is.
template <class Map>
auto& Lookup(Map& map, const std::string& key) {
  auto it = map.find(key);
  if (it == map.end()) throw engine::Error("The given key '" + key + "' was not present in the dictionary.");
  return it->second;
}

// emplace keeps the first entry and reports a repeat, so a tag used twice stops the build instead
// of hiding one of the two.
template <class Map, class Value>
void AddUnique(Map& map, const std::string& key, Value value) {
  if (!map.emplace(key, std::move(value)).second)
    throw engine::Error("An item with the same key has already been added. Key: " + key);
}

}  // namespace

const ObjectPooler::PoolMap& ObjectPooler::PoolsDictionary() {
  if (!_poolsDictionary) InitializePooler();
  return *_poolsDictionary;
}

const ObjectPooler::GroupMap& ObjectPooler::PoolGroupsDictionary() {
  if (!_poolGroupsDictionary) InitializePooler();
  return *_poolGroupsDictionary;
}

const ObjectPooler::GroupTagsMap& ObjectPooler::GroupTagToHisPoolTagsDictionary() {
  if (!_groupTagToHisPoolTagsDictionary) InitializePooler();
  return *_groupTagToHisPoolTagsDictionary;
}

// Calling it again rebuilds the maps from the current lists and empties the queues of the listed
// pools, so copies waiting then are no longer reused.
void ObjectPooler::InitializePooler() {
  BuildPools();
  BuildGroups();
}

void ObjectPooler::BuildPools() {
  PoolMap& map = _poolsDictionary.emplace();
  for (Pool* pool : pools) {
    if (!pool) throw engine::Error("A pool of the pooler on " + GetGameObject().Name() + " is not set.");
    // The queue belongs to the asset, so entries from an earlier build or another pooler may still
    // be in it.
    pool->poolQueue.Clear();
    if (pool->nameAsTag) {
      if (!pool->prefab) throw engine::Error("The pool " + pool->AssetPath() + " has no prefab to take its tag from.");
      pool->poolTag = pool->prefab->Name();
    }
    AddUnique(map, pool->poolTag, pool);
  }
}

void ObjectPooler::BuildGroups() {
  GroupMap& groups = _poolGroupsDictionary.emplace();
  GroupTagsMap& tags = _groupTagToHisPoolTagsDictionary.emplace();
  for (PoolGroup* group : poolGroups) {
    if (!group) throw engine::Error("A pool group of the pooler on " + GetGameObject().Name() + " is not set.");
    group->CalculateTotalWeight();
    AddUnique(groups, group->groupTag, group);
    std::vector<std::string> list;
    list.reserve(group->poolsInGroup.size());
    for (const WeightedPool& entry : group->poolsInGroup) {
      if (!entry.pool) throw engine::Error("An entry of the pool group " + group->groupTag + " has no pool.");
      // Just the tag is kept, and a spawn looks it up among `pools`, so a grouped pool has to be
      // listed there as well.
      list.push_back(entry.pool->poolTag);
    }
    AddUnique(tags, group->groupTag, std::move(list));
  }
}

void ObjectPooler::TryFindPoolTag(const std::string& poolTag) {
  if (!PoolsDictionary().contains(poolTag)) engine::Log::Error("Threse is no pool with pooltag == " + poolTag);
}

void ObjectPooler::TryFindGroupTag(const std::string& groupTag) {
  if (!PoolGroupsDictionary().contains(groupTag))
    engine::Log::Error("Threse is no poolgroup with grouptag == " + groupTag);
}

// The check logs an unknown tag and, by asking for the map, makes sure it is built, so Lookup can
// use the optional directly. An unknown tag is thus logged and then thrown.
Pool& ObjectPooler::PoolOf(const std::string& poolTag) {
  TryFindPoolTag(poolTag);
  return *Lookup(*_poolsDictionary, poolTag);
}

GameObject& ObjectPooler::SpawnObject(const std::string& poolTag) {
  Pool& pool = PoolOf(poolTag);
  GameObject* object = nullptr;
  if (!pool.poolQueue.Empty()) {
    object = pool.poolQueue.Dequeue();
    if (!object) throw engine::Error("A copy queued in the pool " + poolTag + " was destroyed while it waited.");
    object->SetActive(true);
  } else {
    object = &NewCopy(pool);
  }
  if (pool.autoReturn) DelayedReturnObject(*object, poolTag, pool.autoReturnDelay);
  return *object;
}

GameObject& ObjectPooler::NewCopy(Pool& pool) {
  engine::Scene& scene = GetGameObject().GetScene();
  // Made with the first copy and kept in the asset, so later copies go under the same holder.
  if (!pool.parent) {
    GameObject& holder = scene.CreateObject(pool.poolTag + "Pool");
    holder.GetTransform().SetParent(&GetTransform(), true);
    pool.parent = &holder.GetTransform();
  }
  if (!pool.prefab) throw engine::Error("The pool " + pool.poolTag + " has no prefab to copy.");
  GameObject* copy = scene.Instantiate(*pool.prefab, pool.parent.Get());
  if (!copy) throw engine::Error("The prefab of the pool " + pool.poolTag + " could not be copied.");
  copy->SetName(pool.prefab->Name());
  return *copy;
}

GameObject& ObjectPooler::SpawnObject(const std::string& poolTag, engine::vec3 position, engine::quat rotation) {
  GameObject& object = SpawnObject(poolTag);
  object.GetTransform().SetPositionAndRotation(position, rotation);
  return object;
}

GameObject& ObjectPooler::SpawnRandomObject(const std::string& groupTag) {
  TryFindGroupTag(groupTag);
  const std::vector<std::string>& tags = Lookup(*_groupTagToHisPoolTagsDictionary, groupTag);
  const int index = engine::Random::Range(0, static_cast<int>(tags.size()));
  return SpawnObject(engine::At(tags, index));
}

GameObject& ObjectPooler::SpawnRandomObject(const std::string& groupTag, engine::vec3 position,
                                            engine::quat rotation) {
  GameObject& object = SpawnRandomObject(groupTag);
  object.GetTransform().SetPositionAndRotation(position, rotation);
  return object;
}

GameObject* ObjectPooler::SpawnWeightedRandomObject(const std::string& groupTag) {
  TryFindGroupTag(groupTag);
  const PoolGroup& group = *Lookup(*_poolGroupsDictionary, groupTag);
  // totalWeight + 1 outcomes; CalculateTotalWeight keeps the sum below the largest integer.
  long long r = engine::Random::Range(0, group.totalWeight + 1);
  // Takes each weight off r until an entry covers what is left. Weights 1 and 3 give r from 0 to
  // 4: 0 and 1 choose the first; 2, 3 and 4 become 1, 2 and 3 and choose the second. With no
  // entries the walk ends at once and the result is null.
  for (const WeightedPool& entry : group.poolsInGroup) {
    if (entry.weight >= r) return &SpawnObject(entry.pool->poolTag);
    r -= entry.weight;
  }
  engine::Log::Error("Return null with " + std::to_string(r) + " weight. Maybe weight are not assigned.");
  return nullptr;
}

GameObject* ObjectPooler::SpawnWeightedRandomObject(const std::string& groupTag, engine::vec3 position,
                                                    engine::quat rotation) {
  GameObject* object = SpawnWeightedRandomObject(groupTag);
  if (object) object->GetTransform().SetPositionAndRotation(position, rotation);
  return object;
}

void ObjectPooler::ReturnObject(GameObject& toReturn, const std::string& poolTag) {
  Pool& pool = PoolOf(poolTag);
  // A copy may be returned by hand while its automatic return is still pending; queued twice, it
  // would be handed to two callers.
  if (pool.poolQueue.Contains(toReturn)) return;
  toReturn.SetActive(false);
  pool.poolQueue.Enqueue(toReturn);
}

engine::RoutineHandle ObjectPooler::DelayedReturnObject(GameObject& toReturn, const std::string& poolTag,
                                                        float delay, std::function<void()> onReturn) {
  return StartRoutine(DelayedReturn(&toReturn, poolTag, delay, std::move(onReturn)));
}

// Takes its arguments by value because the routine outlives the call; the Ref also lets it notice
// an object destroyed during the wait.
engine::Routine ObjectPooler::DelayedReturn(engine::Ref<GameObject> toReturn, std::string poolTag, float delay,
                                            std::function<void()> onReturn) {
  // A wait always lasts into the next frame, so no delay returns the object before the call ends.
  if (delay > 0) co_await engine::WaitForSecondsRealtime{delay};
  if (!toReturn) co_return;
  TryFindPoolTag(poolTag);
  ReturnObject(*toReturn, poolTag);
  if (onReturn) onReturn();
}

void ObjectPooler::Reflect(engine::data::TypeBuilder<ObjectPooler>& b) {
  b.Field("pools", &ObjectPooler::pools).Field("poolGroups", &ObjectPooler::poolGroups);
}
