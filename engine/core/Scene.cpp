/*
 * Owns the tree of game objects and drives its components through each frame. Activation marks a
 * whole subtree first, then RunWakeCallbacks gives each component its one Awake and MakeLive
 * enters it in the lists that RunUpdates walks. Destroy only queues an object; EndOfFrame takes it
 * apart through DestroyNow. A component that leaves a live list leaves a null slot behind, so a
 * running loop keeps its indices, and CompactLive removes the slots once the loop is over.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() : previous_(g_current) { g_current = this; }

Scene::~Scene() {
  tearingDown_ = true;
  // Every remaining object goes as if destroyed at the end of a frame, roots last first.
  while (!roots_.empty()) DestroyNow(roots_.back()->GetGameObject());
  // Services go after the objects, so OnDestroy callbacks still find them, and in reverse of their
  // order in the list.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) it->reset();
  serviceOrder_.clear();
  services_.clear();
  // Out of the chain of scenes, also when a newer one runs: that one falls back to the scene
  // before this one, never to this one once it is gone.
  if (g_current == this) g_current = previous_;
  for (Scene* s = g_current; s; s = s->previous_)
    if (s->previous_ == this) s->previous_ = previous_;
  Prefs::Flush();
}

Scene* Scene::Current() { return g_current; }

GameObject& Scene::NewObject(std::string name, Transform* parent, bool dormant) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), dormant));
  GameObject& go = *object;
  // Remembers the object's slot in objects_ so that FreeSubtree can take it out without a search.
  go.storageIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  Transform& t = go.transform_;
  t.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&t);
  TreeChanged();
  // A dormant object counts as inactive until it wakes; waking activates it from its parent.
  go.activeInHierarchy_ = !dormant && (!parent || parent->GetGameObject().activeInHierarchy_);
  return go;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  return NewObject(std::move(name), parent, false);
}

GameObject& Scene::CreateDormantObject(std::string name, Transform* parent) {
  return NewObject(std::move(name), parent, true);
}

void Scene::WakeUp(GameObject& root) { WakeUp(std::vector<GameObject*>{&root}); }

// All roots are marked before any callback runs, so an Awake under one root already sees the
// others as active. A root below an inactive parent only loses its dormant flag and gets its
// callbacks when that parent is activated.
void Scene::WakeUp(const std::vector<GameObject*>& roots) {
  auto wake = [](auto& self, GameObject& go) -> void {
    go.dormant_ = false;
    for (Transform* c : go.transform_.children_) self(self, c->GetGameObject());
  };
  std::vector<GameObject*> woken;
  for (GameObject* root : roots) {
    wake(wake, *root);
    const Transform* parent = root->transform_.Parent();
    if (root->activeSelf_ && !root->activeInHierarchy_ && (!parent || parent->GetGameObject().activeInHierarchy_))
      MarkActive(*root, woken);
  }
  RunWakeCallbacks(woken);
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = prefab.Build(*this, parent);
  if (!root) return nullptr;
  // The handle turns the result into null if the root did not outlive its own wake callbacks.
  Ref<GameObject> keep(root);
  WakeUp(*root);
  return keep.Get();
}

void Scene::ComponentAdded(Component& c) {
  GameObject& go = c.GetGameObject();
  // Nothing is lost by returning here: RunWakeCallbacks calls Awake once the object becomes
  // active.
  if (go.dormant_ || !go.activeInHierarchy_) return;
  c.awoken_ = true;
  Guarded([&] { c.Awake(); });
  // Everything is checked again because Awake may have disabled the component, deactivated its
  // object or already made it live.
  if (c.enabled_ && go.activeInHierarchy_ && !c.live_ && c.IsAlive()) MakeLive(c);
}

void Scene::MakeLive(Component& c) {
  c.live_ = true;
  // Live orders only grow, so appending keeps both lists sorted, which the binary search in
  // PlaceOf depends on. List 0 is for Update and list 1 for LateUpdate; a component with
  // drivenElsewhere_ set is entered only in the second.
  c.liveOrder_ = nextLiveOrder_++;
  for (int k = 0; k < 2; ++k) {
    if (k == 0 && c.drivenElsewhere_) continue;
    c.listed_[k] = true;
    live_[k].push_back({c.liveOrder_, &c});
  }
  if (!c.started_) pendingStart_.emplace_back(&c);
  Guarded([&] { c.OnEnable(); });
}

void Scene::MakeNotLive(Component& c) {
  c.live_ = false;
  DropFromLists(c);
  Guarded([&] { c.OnDisable(); });
}

void Scene::Activate(GameObject& go) {
  // The whole subtree counts as active before any of its callbacks run: an Awake may look for
  // components on its children.
  std::vector<GameObject*> woken;
  MarkActive(go, woken);
  RunWakeCallbacks(woken);
}

// Collects parents before their children. A child switched off itself ends the walk there, and
// what lies below it stays inactive.
void Scene::MarkActive(GameObject& go, std::vector<GameObject*>& woken) {
  go.activeInHierarchy_ = true;
  woken.push_back(&go);
  for (Transform* child : go.transform_.children_) {
    GameObject& c = child->GetGameObject();
    if (c.activeSelf_ && !c.activeInHierarchy_) MarkActive(c, woken);
  }
}

void Scene::RunWakeCallbacks(const std::vector<GameObject*>& woken) {
  for (GameObject* object : woken) {
    if (object->dormant_) continue;
    // Index loop: Awake may add components.
    for (size_t i = 0; i < object->components_.size(); ++i) {
      if (!object->activeInHierarchy_) break;  // a callback deactivated the object again
      Component& c = *object->components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        Guarded([&] { c.Awake(); });
      }
      if (c.enabled_ && !c.live_ && object->activeInHierarchy_) MakeLive(c);
    }
  }
}

// Works from the top down: an object counts as inactive before its OnDisable calls run, and its
// children follow. Routines are stopped for good, so activating the object again does not continue
// them.
void Scene::Deactivate(GameObject& go) {
  go.activeInHierarchy_ = false;
  for (auto& c : go.components_) {
    if (c->routineCount_ > 0) routines_.StopAll(*c);
    if (c->live_) MakeNotLive(*c);
  }
  for (size_t i = 0; i < go.transform_.children_.size(); ++i) {
    GameObject& child = go.transform_.children_[i]->GetGameObject();
    if (child.activeInHierarchy_) Deactivate(child);
  }
}

void Scene::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    // The delay runs in game time. The entry does not keep the object alive; if it is destroyed
    // earlier, EndOfFrame finds the handle empty and drops it.
    delayedDestroy_.push_back({Ref<GameObject>(&object), Time::GameTimePrecise() + delay});
    return;
  }
  // Keeps an object destroyed twice in one frame from being queued twice.
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.emplace_back(&object);
}

// The whole subtree is disabled first, then gets OnDestroy from parent to child while it is still
// linked and in memory, and only then is unlinked and freed. Components that never had Awake get
// no OnDestroy.
void Scene::DestroyNow(GameObject& go) {
  if (go.activeInHierarchy_) Deactivate(go);
  auto callOnDestroy = [&](auto& self, GameObject& o) -> void {
    for (auto& c : o.components_) {
      if (c->routineCount_ > 0) routines_.StopAll(*c);
      if (c->awoken_) Guarded([&] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < o.transform_.children_.size(); ++i)
      self(self, o.transform_.children_[i]->GetGameObject());
  };
  callOnDestroy(callOnDestroy, go);
  Transform& t = go.transform_;
  auto& list = t.parent_ ? t.parent_->children_ : roots_;
  list.erase(std::find(list.begin(), list.end(), &t));
  t.parent_ = nullptr;
  FreeSubtree(go);
}

void Scene::FreeSubtree(GameObject& go) {
  for (Transform* c : go.transform_.children_) {
    c->parent_ = nullptr;
    FreeSubtree(c->GetGameObject());
  }
  go.transform_.children_.clear();
  // The live lists hold plain pointers, so each must be cleared before its component is freed.
  for (auto& c : go.components_) DropFromLists(*c);
  const size_t index = go.storageIndex_;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  // The last object fills the gap: freeing slot 2 of 5 moves the object in slot 4 to slot 2 and
  // corrects its storageIndex_. The freed object is destroyed last, when objects_ is consistent
  // again.
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storageIndex_ = index;
  }
  objects_.pop_back();
  owned.reset();
}

std::uint32_t Scene::TreeOrder(const GameObject& object) {
  if (numberedVersion_ != treeVersion_) NumberTree();
  return object.treeOrder_;
}

// Numbers objects parent first, then children in list order: a root A with child B, followed by a
// root C, gives 0, 1, 2. TreeOrder calls this only when the tree version has moved on.
void Scene::NumberTree() {
  std::uint32_t next = 0;
  auto number = [&next](auto& self, GameObject& go) -> void {
    go.treeOrder_ = next++;
    for (Transform* child : go.transform_.children_) self(self, child->GetGameObject());
  };
  for (Transform* root : roots_) number(number, root->GetGameObject());
  numberedVersion_ = treeVersion_;
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Transform* r : roots_) {
    if (r->GetGameObject().Name() != rootName) continue;
    if (slash == std::string_view::npos) return &r->GetGameObject();
    // Roots may share a name, so when the rest of the path is missing under this one the search
    // goes on with the next. For "a/b/c" the rest is "b/c".
    if (Transform* t = r->Find(path.substr(slash + 1))) return &t->GetGameObject();
  }
  return nullptr;
}

int Scene::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_[static_cast<int>(phase)].push_back({nextHookId_, std::move(hook)});
  return nextHookId_++;
}

void Scene::RemovePhaseHook(int id) {
  // Ids are shared by all phases, so every list is searched.
  for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Scene::RunPhase(FramePhase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) {
    // Copied because the hook may add or remove hooks and so move or destroy the stored function.
    // A hook added to this phase still runs in the same pass, as the size is read each time.
    auto fn = list[i].fn;
    Guarded(fn);
  }
}

void Scene::RunStarts() {
  // Components made live during a Start wait for the next frame's Start step.
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (auto& ref : batch) {
    Component* c = ref.Get();
    // A component disabled and enabled again before its first Start is queued twice, and started_
    // stops the second entry. One that is not live now is dropped here, and MakeLive queues it
    // again.
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    Guarded([&] { c->Start(); });
  }
}

void Scene::DropFromLists(Component& c) {
  for (int k = 0; k < 2; ++k) DropFromList(c, k);
}

namespace {
// Empty slots keep their order number, so the search works with holes in the list.
template <class List>
auto PlaceOf(List& list, std::uint64_t order) {
  return std::lower_bound(list.begin(), list.end(), order, [](const auto& e, std::uint64_t o) { return e.order < o; });
}
}  // namespace

void Scene::DropFromList(Component& c, int k) {
  if (!c.listed_[k]) return;
  PlaceOf(live_[k], c.liveOrder_)->component = nullptr;
  c.listed_[k] = false;
  liveHoles_ = true;
}

// Puts a component back in the Update list under its old live order, so it regains its place among
// the others: in its hole if that is still there, else by insertion.
void Scene::ListAgain(Component& c) {
  auto& list = live_[0];
  c.listed_[0] = true;
  const auto at = PlaceOf(list, c.liveOrder_);
  if (at != list.end() && at->order == c.liveOrder_) {
    at->component = &c;  // its hole is still there
    return;
  }
  const auto index = static_cast<size_t>(at - list.begin());
  list.insert(at, {c.liveOrder_, &c});
  // Only a running Update pass has indices to shift. With runAt_ 5 and runEnd_ 8, an insertion at
  // 3 gives 6 and 9, so the current component is not updated twice; one at 7 gives 5 and 9, so the
  // returning component still runs in this pass.
  if (running_ != 0) return;
  // Everything listed after the run began has a later live order, so the place is within the run.
  if (index <= runAt_) ++runAt_;
  ++runEnd_;
}

void Scene::RunUpdates(bool late) {
  const int k = late ? 1 : 0;
  auto& list = live_[k];
  running_ = k;
  // The end is fixed at the start, so components that go live during the pass wait for the next
  // one.
  for (runAt_ = 0, runEnd_ = list.size(); runAt_ < runEnd_; ++runAt_) {
    Component* c = list[runAt_].component;
    if (!c || !c->started_) continue;
    if (late)
      Guarded([&] { c->LateUpdate(); });
    else
      Guarded([&] { c->Update(); });
    // Still in its place after the call (it may have left the lists in it) and with nothing to do.
    if (c->idle_[k] && list[runAt_].component == c) {
      list[runAt_].component = nullptr;
      c->listed_[k] = false;
      liveHoles_ = true;
    }
  }
  // Must not stay 0, which ListAgain takes for a running Update pass. Compacting shifts indices in
  // both lists and so has to wait until the loop has ended.
  running_ = -1;
  CompactLive();
}

void Scene::CompactLive() {
  if (!liveHoles_) return;
  for (auto& list : live_) std::erase_if(list, [](const Listed& e) { return !e.component; });
  liveHoles_ = false;
}

void Scene::EndOfFrame() {
  const double now = Time::GameTimePrecise();
  for (size_t i = 0; i < delayedDestroy_.size();) {
    // The index moves on only when nothing was erased, since erasing brings the next entry to the
    // same place.
    if (!delayedDestroy_[i].object) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (delayedDestroy_[i].at <= now) {
      Destroy(*delayedDestroy_[i].object);
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy further objects: they go in this same frame.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingDestroy_);
    // An object queued together with its parent may already have been freed with it; its handle
    // then reads as null and it is skipped.
    for (auto& ref : batch)
      if (GameObject* go = ref.Get()) DestroyNow(*go);
  }
  CompactLive();
  RunPhase(FramePhase::EndOfFrame);
  // Comes after the hooks so that settings changed by them or by OnDestroy are written in this
  // frame.
  Prefs::Flush();
}

// Starts come before both update passes, so a component that went live before the frame gets
// Start, Update and LateUpdate in it. One that first goes live during Update is skipped by
// LateUpdate, as it has not started yet.
void Scene::Step(float realDelta) {
  Time::BeginFrame(realDelta);
  RunPhase(FramePhase::Input);
  RunStarts();
  RunPhase(FramePhase::Physics);
  RunUpdates(false);
  routines_.Step();
  RunPhase(FramePhase::Tweens);
  RunUpdates(true);
  RunPhase(FramePhase::Camera);
  EndOfFrame();
}

void Scene::Quit() {
  // Collected as handles before any call, because a callback may change the tree or destroy
  // components still to come.
  std::vector<Ref<Component>> all;
  auto collect = [&](auto& self, GameObject& o) -> void {
    for (auto& c : o.components_)
      if (c->awoken_) all.emplace_back(c.get());
    for (Transform* child : o.transform_.children_) self(self, child->GetGameObject());
  };
  for (Transform* root : roots_) collect(collect, root->GetGameObject());
  for (auto& ref : all)
    if (Component* c = ref.Get()) Guarded([&] { c->OnApplicationQuit(); });
  Prefs::Flush();
}

}  // namespace engine
