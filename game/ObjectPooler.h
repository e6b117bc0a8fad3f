#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ObjectPoolerSingleton/PoolerSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

class Pool;
class PoolGroup;

// Hands out copies of templates by pool tag, or by a uniform or weighted choice among the pools
// of a group, and takes them back at once or after a delay in real time. Returned copies wait,
// inactive, in their pool's queue; a request takes the one returned longest ago before making a
// new copy. The maps from tags to pools are built on first use.
class ObjectPooler : public ObjectPoolerSingleton::PoolerSingleton<ObjectPooler> {
 public:
  using PoolMap = std::unordered_map<std::string, Pool*>;
  using GroupMap = std::unordered_map<std::string, PoolGroup*>;
  using GroupTagsMap = std::unordered_map<std::string, std::vector<std::string>>;

  std::vector<Pool*> pools;
  std::vector<PoolGroup*> poolGroups;

  const PoolMap& PoolsDictionary();
  const GroupMap& PoolGroupsDictionary();
  const GroupTagsMap& GroupTagToHisPoolTagsDictionary();

  engine::GameObject& SpawnObject(const std::string& poolTag);
  engine::GameObject& SpawnObject(const std::string& poolTag, engine::vec3 position, engine::quat rotation);
  engine::GameObject& SpawnRandomObject(const std::string& groupTag);
  engine::GameObject& SpawnRandomObject(const std::string& groupTag, engine::vec3 position, engine::quat rotation);
  // Null when the walk over the weights chooses no pool.
  engine::GameObject* SpawnWeightedRandomObject(const std::string& groupTag);
  engine::GameObject* SpawnWeightedRandomObject(const std::string& groupTag, engine::vec3 position,
                                                engine::quat rotation);

  void ReturnObject(engine::GameObject& toReturn, const std::string& poolTag);
  // Comes back at once; the object is returned `delay` seconds of real time later, unless it has
  // been destroyed by then or the returned handle is stopped, and `onReturn` (if any) runs after
  // the return.
  engine::RoutineHandle DelayedReturnObject(engine::GameObject& toReturn, const std::string& poolTag, float delay,
                           std::function<void()> onReturn = {});

  void InitializePooler();
  void TryFindPoolTag(const std::string& poolTag);
  void TryFindGroupTag(const std::string& groupTag);

  static void Reflect(engine::data::TypeBuilder<ObjectPooler>& b);

 private:
  void BuildPools();
  void BuildGroups();
  Pool& PoolOf(const std::string& poolTag);
  engine::GameObject& NewCopy(Pool& pool);
  engine::Routine DelayedReturn(engine::Ref<engine::GameObject> toReturn, std::string poolTag, float delay,
                                std::function<void()> onReturn);

  std::optional<PoolMap> _poolsDictionary;
  std::optional<GroupMap> _poolGroupsDictionary;
  std::optional<GroupTagsMap> _groupTagToHisPoolTagsDictionary;
};
