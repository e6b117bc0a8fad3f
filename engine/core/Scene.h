#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Prefab;

// The engine systems that run at fixed points of a frame (see Scene::Step).
enum class FramePhase { Input, Physics, Tweens, Camera, EndOfFrame, Count };

// Owns every scene object and runs the frame:
//  1 clocks, 2 input, 3 Start, 4 physics, 5 Update, 6 routines, 7 tweens, 8 LateUpdate,
//  9 camera, 10 end of frame (destroyed objects go, stored settings are written).
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being run: the most recently created one that still exists.
  static Scene* Current();

  // A new empty object; components added to it come alive at once.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A new object whose components stay dormant until WakeUp(root) (templates use this).
  GameObject& CreateDormantObject(std::string name, Transform* parent);
  void WakeUp(GameObject& root);
  // Wakes several trees as one: every object of them counts as active before the first Awake,
  // so a component can find any other of them (a scene file's roots).
  void WakeUp(const std::vector<GameObject*>& roots);

  // A copy of a template under `parent`: Awake and OnEnable of its active components have run
  // when this returns. Null when the template could not be built.
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Removes the object and its children at the end of this frame, or `delay` seconds of game
  // time later.
  void Destroy(GameObject& object, float delay = 0);

  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Transform* root : roots_) root->GetGameObject().GetComponentsInChildren<T>(out, false);
    return out;
  }
  template <class T>
  T* FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
  // A root object by name, or a path of names from a root ("Canvas/StartPanel").
  GameObject* Find(std::string_view path) const;
  const std::vector<Transform*>& Roots() const { return roots_; }
  // The object's place in scene order (roots in order, each object before its children, children
  // in order) as a number that grows along it; the tree is numbered again after it changed.
  std::uint32_t TreeOrder(const GameObject& object);
  // Changes whenever an object is added or moves to another parent or among its siblings.
  std::uint64_t TreeVersion() const { return treeVersion_; }
  // Some object waits to be removed at the end of this frame.
  bool HasPendingDestroy() const { return !pendingDestroy_.empty(); }

  // One frame that lasted `realDelta` seconds of real time.
  void Step(float realDelta);
  // Every live component's OnApplicationQuit, then stored settings are written.
  void Quit();

  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

  // One shared instance of T per scene (physics world, tween runner...), made on first use and
  // destroyed after every object.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      auto holder = std::make_shared<Holder<T>>(*this);
      T& ref = holder->value;
      services_.emplace(std::type_index(typeid(T)), holder);
      serviceOrder_.push_back(holder);
      return ref;
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  RoutineScheduler& Routines() { return routines_; }
  size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    explicit Holder(Scene& s) : value(s) {}
    T value;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };

  std::vector<Transform*>& RootList() { return roots_; }
  void TreeChanged() { ++treeVersion_; }
  void NumberTree();
  GameObject& NewObject(std::string name, Transform* parent, bool dormant);
  // Lifecycle of a subtree whose active-in-hierarchy flag just became true or false.
  void Activate(GameObject& object);
  // Marks the subtree active and lists it depth first; then its callbacks run in that order.
  void MarkActive(GameObject& object, std::vector<GameObject*>& woken);
  void RunWakeCallbacks(const std::vector<GameObject*>& woken);
  void Deactivate(GameObject& object);
  void MakeLive(Component& c);
  void MakeNotLive(Component& c);
  void ComponentAdded(Component& c);
  void DestroyNow(GameObject& object);
  void FreeSubtree(GameObject& object);
  void DropFromLists(Component& c);
  void DropFromList(Component& c, int list);
  // Back into the Update list at the place its live order gives it.
  void ListAgain(Component& c);
  void RunUpdates(bool late);
  void RunStarts();
  void RunPhase(FramePhase phase);
  void EndOfFrame();
  void CompactLive();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::uint64_t treeVersion_ = 1;
  std::uint64_t numberedVersion_ = 0;
  // The live components in the order they became live, for Update and for LateUpdate; one drops
  // out of a list once its class turns out to have nothing for it, or while it is driven
  // elsewhere. A dropped one leaves a hole (null) until the list is compacted.
  struct Listed {
    std::uint64_t order;
    Component* component;
  };
  std::vector<Listed> live_[2];
  std::uint64_t nextLiveOrder_ = 0;
  bool liveHoles_ = false;
  // The list being run and where in it, so one put back during the run keeps its turn.
  int running_ = -1;
  size_t runAt_ = 0;
  size_t runEnd_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  struct Hook {
    int id;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
  int nextHookId_ = 1;
  RoutineScheduler routines_;
  std::unordered_map<std::type_index, std::shared_ptr<HolderBase>> services_;
  std::vector<std::shared_ptr<HolderBase>> serviceOrder_;
  Scene* previous_;
  bool tearingDown_ = false;
};

}  // namespace engine
