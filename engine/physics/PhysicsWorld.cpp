#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneOrder.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), hook_(scene.AddPhaseHook(FramePhase::Physics, [this] { Step(Time::DeltaTime()); })) {
  FindCrowdLayers();
  UseSceneLayers();
}

PhysicsWorld::~PhysicsWorld() { scene_.RemovePhaseHook(hook_); }

void PhysicsWorld::SetLayers(const PhysicsLayers& layers) {
  matrix_ = layers.Matrix();
  FindCrowdLayers();
  layers_ = layers;
  unknownLayers_.clear();
  for (Collider* c : colliders_) {
    ResolveLayer(*c);
    Record(*c);
  }
}

void PhysicsWorld::FindCrowdLayers() {
  // Two crowd layers never meet, so a batch is only ever tested against swept volumes.
  for (int a = 0; a < LayerMatrix::Count; ++a) {
    bool crowd = !matrix_.Meet(a, a);
    for (int b = 0; b < LayerMatrix::Count && crowd; ++b)
      if (b != a && matrix_.Meet(a, b) && !matrix_.Meet(b, b)) crowd = false;
    crowdLayer_[static_cast<size_t>(a)] = crowd;
  }
}

void PhysicsWorld::UseSceneLayers() {
  data::SceneFile* file = scene_.FindService<data::SceneFile>();
  if (!file) return;
  const auto path = file->PathSetting("physicsLayers", "the path of a PhysicsLayers file");
  if (!path) return;
  const PhysicsLayers* layers = data::Assets::Load<PhysicsLayers>(*path);
  if (!layers) return;  // the asset database said why
  try {
    SetLayers(*layers);
  } catch (const Error& e) {
    Log::Error("assets/" + layers->AssetPath() + ": " + e.what() + "; every layer meets every other");
  }
}

void PhysicsWorld::ResolveLayer(Collider& c) {
  if (c._layerName.empty()) return;
  c._layer = layers_.LayerOf(c._layerName);
  if (c._layer < 0 && unknownLayers_.insert(c._layerName).second)
    Log::Warning(c.GetTransform().Path() + ": no physics layer is named \"" + c._layerName +
                 "\"; its volumes meet nothing");
}

void PhysicsWorld::Record(const Collider& c) {
  const auto* sphere = dynamic_cast<const SphereCollider*>(&c);
  records_[c.slot_] = {&c.GetTransform(), c._center, sphere ? sphere->Radius() : 0, c._layer, sphere != nullptr};
}

void PhysicsWorld::Join(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  ResolveLayer(c);
  c.serial_ = nextSerial_++;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  records_.emplace_back();
  Record(c);
  membershipChanged_ = true;
}

void PhysicsWorld::Leave(Collider& c) {
  records_[c.slot_] = records_.back();
  records_.pop_back();
  RemoveFrom(colliders_, c);
  membershipChanged_ = true;
  c.world_ = nullptr;
  c.serial_ = 0;
}

void PhysicsWorld::Join(Rigidbody& b) {
  if (b.world_) return;
  b.world_ = this;
  b.slot_ = bodies_.size();
  bodies_.push_back(&b);
  moving_.push_back(!b._isKinematic);
  bodiesChanged_ = true;
}

void PhysicsWorld::Leave(Rigidbody& b) {
  MoveLastInto(moving_, static_cast<std::uint32_t>(b.slot_));
  RemoveFrom(bodies_, b);
  bodiesChanged_ = true;
  b.world_ = nullptr;
}

void PhysicsWorld::Step(float dt) {
  Integrate(dt);
  GatherProxies();
  Sweep();
  SweepBatches();
  CollectEntered();
  SendEntered();
}

void PhysicsWorld::Integrate(float dt) {
  if (dt <= 0) return;
  // A crowd's bodies are all kinematic: the moving ones are found by a byte search, in their
  // order, rather than by a test of every body.
  const unsigned char* moving = moving_.data();
  const size_t n = moving_.size();
  for (size_t i = 0; i < n; ++i) {
    const void* next = std::memchr(moving + i, 1, n - i);
    if (!next) break;
    i = static_cast<size_t>(static_cast<const unsigned char*>(next) - moving);
    Rigidbody* b = bodies_[i];
    Transform& t = b->GetTransform();
    // Exact for a constant acceleration, so a fall matches ½gt² at any frame rate.
    const vec3 a = b->_useGravity ? Gravity : vec3(0);
    t.SetPosition(t.Position() + (b->_velocity + 0.5f * a * dt) * dt);
    b->_velocity += a * dt;
    const float speed = glm::length(b->_angularVelocity);
    if (speed > 0)
      t.SetRotation(glm::angleAxis(speed * dt, b->_angularVelocity / speed) * t.Rotation());
  }
}

namespace {
constexpr size_t PrefetchAhead = 4;

size_t Slot(const GameObject* object, size_t mask) {
  return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}
}  // namespace

void PhysicsWorld::IndexBodies() {
  // A body stays on its object for life, so the table holds until a body joins or leaves.
  if (!bodiesChanged_) return;
  bodiesChanged_ = false;
  size_t size = 16;
  while (size < 2 * bodies_.size()) size *= 2;
  bodyTable_.assign(size, {nullptr, nullptr});
  const size_t mask = size - 1;
  for (Rigidbody* b : bodies_) {
    const GameObject* o = &b->GetGameObject();
    size_t i = Slot(o, mask);
    while (bodyTable_[i].first) i = (i + 1) & mask;
    bodyTable_[i] = {o, b};
  }
}

void PhysicsWorld::GatherProxies() {
  IndexBodies();
  proxies_.clear();
  for (auto& batch : batches_) batch.spheres.clear();
  const size_t n = colliders_.size();
  const VolumeRecord* const records = records_.data();
  for (size_t i = 0; i < n; ++i) {
    // A big crowd's transforms lie far apart in memory, where the processor cannot guess them:
    // the one a few ahead is asked for early.
    __builtin_prefetch(records[std::min(i + PrefetchAhead, n - 1)].transform);
    const VolumeRecord& r = records[i];
    const int layer = r.layer;
    if (!r.sphere || layer < 0 || layer >= LayerMatrix::Count || !crowdLayer_[static_cast<size_t>(layer)]) {
      Collider& c = *colliders_[i];
      AddProxy(c, c.WorldShape());
      continue;
    }
    const SphereShape sphere = SphereCollider::WorldSphere(*r.transform, r.center, r.radius);
    batches_[static_cast<size_t>(layer)].spheres.push_back({sphere.center, sphere.radius, colliders_[i], -1});
  }
  // The bounds in a pass of their own over each batch's array, where they stay in registers.
  for (SphereBatch& batch : batches_) {
    if (batch.spheres.empty()) continue;
    // From an empty box, so that a sphere gone NaN (an overflowing scale) is passed over by the
    // comparisons wherever it stands, rather than making the whole batch's bounds NaN.
    constexpr float Inf = std::numeric_limits<float>::infinity();
    Aabb bounds{vec3(Inf), vec3(-Inf)};
    for (const BatchSphere& s : batch.spheres) {
      bounds.min = glm::min(bounds.min, s.center - vec3(s.radius));
      bounds.max = glm::max(bounds.max, s.center + vec3(s.radius));
    }
    batch.bounds = bounds;
  }
}

void PhysicsWorld::AddProxy(Collider& c, const Shape& shape) {
  proxies_.push_back({&c, c.serial_, &c.GetGameObject(), BodyAbove(c.GetGameObject()), c._layer, shape, Bounds(shape)});
}

const Rigidbody* PhysicsWorld::BodyAbove(const GameObject& object) const {
  const size_t mask = bodyTable_.size() - 1;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const GameObject* o = &t->GetGameObject();
    for (size_t i = Slot(o, mask); bodyTable_[i].first; i = (i + 1) & mask)
      if (bodyTable_[i].first == o) return bodyTable_[i].second;
  }
  return nullptr;
}

void PhysicsWorld::Sweep() {
  // Sort and sweep along the axis on which the volumes spread most: each volume is compared
  // only with those whose extent on that axis overlaps its own.
  overlaps_.clear();
  for (auto& bucket : layerSweeps_) bucket.clear();
  const size_t n = proxies_.size();
  if (n == 0) return;
  vec3 sum(0), sumSq(0);
  for (const Proxy& p : proxies_) {
    const vec3 c = 0.5f * (p.bounds.min + p.bounds.max);
    sum += c;
    sumSq += c * c;
  }
  const vec3 variance = sumSq / float(n) - (sum / float(n)) * (sum / float(n));
  const int axis = variance.x >= variance.y ? (variance.x >= variance.z ? 0 : 2) : (variance.y >= variance.z ? 1 : 2);

  if (membershipChanged_ || order_.size() != n) {
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
    membershipChanged_ = false;
  }
  sweep_.clear();
  for (std::uint32_t i : order_) sweep_.push_back({proxies_[i].bounds.min[axis], proxies_[i].bounds.max[axis], i});
  SortSweep();
  for (size_t i = 0; i < n; ++i) order_[i] = sweep_[i].proxy;

  // Each layer is swept only against the layers it meets.
  for (const SweepEntry& e : sweep_) {
    const int layer = proxies_[e.proxy].layer;
    if (layer >= 0 && layer < LayerMatrix::Count) layerSweeps_[static_cast<size_t>(layer)].push_back(e);
  }
  for (int a = 0; a < LayerMatrix::Count; ++a) {
    const auto& first = layerSweeps_[static_cast<size_t>(a)];
    if (first.empty()) continue;
    if (matrix_.Meet(a, a)) SweepWithin(first);
    for (int b = a + 1; b < LayerMatrix::Count; ++b)
      if (matrix_.Meet(a, b) && !layerSweeps_[static_cast<size_t>(b)].empty())
        SweepBetween(first, layerSweeps_[static_cast<size_t>(b)]);
  }
}

void PhysicsWorld::SweepBatches() {
  // Only the volumes gathered as proxies are tested: the spheres made proxies here join the
  // list behind them.
  const size_t swept = proxies_.size();
  for (int a = 0; a < LayerMatrix::Count; ++a) {
    SphereBatch& batch = batches_[static_cast<size_t>(a)];
    if (batch.spheres.empty()) continue;
    for (std::uint32_t other = 0; other < swept; ++other)
      if (matrix_.Meet(a, proxies_[other].layer) && batch.bounds.Overlaps(proxies_[other].bounds))
        TestBatch(batch, other);
  }
}

void PhysicsWorld::TestBatch(SphereBatch& batch, std::uint32_t other) {
  const Aabb o = proxies_[other].bounds;  // a copy: new proxies may move the list
  for (BatchSphere& s : batch.spheres) {
    const float r = s.radius;
    if (s.center.x + r < o.min.x || s.center.x - r > o.max.x || s.center.y + r < o.min.y ||
        s.center.y - r > o.max.y || s.center.z + r < o.min.z || s.center.z - r > o.max.z)
      continue;
    if (s.proxy < 0) {
      s.proxy = static_cast<std::int64_t>(proxies_.size());
      AddProxy(*s.collider, SphereShape{s.center, r});
    }
    Consider(static_cast<std::uint32_t>(s.proxy), other);
  }
}

void PhysicsWorld::SweepWithin(const std::vector<SweepEntry>& list) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n && list[j].min <= list[i].max; ++j) Consider(list[i].proxy, list[j].proxy);
}

void PhysicsWorld::SweepBetween(const std::vector<SweepEntry>& a, const std::vector<SweepEntry>& b) {
  // Each pair whose extents overlap is met once: from the side whose extent starts first, the
  // first list's side on a tie.
  size_t from = 0;
  for (const SweepEntry& x : a) {
    while (from < b.size() && b[from].min < x.min) ++from;
    for (size_t j = from; j < b.size() && b[j].min <= x.max; ++j) Consider(x.proxy, b[j].proxy);
  }
  from = 0;
  for (const SweepEntry& y : b) {
    while (from < a.size() && a[from].min <= y.min) ++from;
    for (size_t i = from; i < a.size() && a[i].min <= y.max; ++i) Consider(a[i].proxy, y.proxy);
  }
}

void PhysicsWorld::SortSweep() {
  // Insertion sort while the order is nearly right; past a linear budget of moves the rest
  // goes to a general sort, so a scrambled order never costs quadratic time.
  size_t budget = 4 * sweep_.size() + 64;
  for (size_t i = 1; i < sweep_.size(); ++i) {
    const SweepEntry x = sweep_[i];
    size_t j = i;
    for (; j > 0 && sweep_[j - 1].min > x.min; --j) sweep_[j] = sweep_[j - 1];
    sweep_[j] = x;
    if (i - j > budget) {
      std::sort(sweep_.begin(), sweep_.end(), [](const SweepEntry& a, const SweepEntry& b) { return a.min < b.min; });
      return;
    }
    budget -= i - j;
  }
}

void PhysicsWorld::Consider(std::uint32_t i, std::uint32_t j) {
  const Proxy& a = proxies_[i];
  const Proxy& b = proxies_[j];
  if (!a.body && !b.body) return;
  if (a.object == b.object || (a.body && a.body == b.body)) return;
  if (!matrix_.Meet(a.layer, b.layer)) return;
  if (!a.bounds.Overlaps(b.bounds) || !Overlaps(a.shape, b.shape)) return;
  if (a.serial < b.serial)
    overlaps_.push_back({{a.serial, b.serial}, i, j});
  else
    overlaps_.push_back({{b.serial, a.serial}, j, i});
}

void PhysicsWorld::CollectEntered() {
  std::sort(overlaps_.begin(), overlaps_.end(), [](const Overlap& a, const Overlap& b) { return a.key < b.key; });
  entered_.clear();
  // Both lists are sorted: one merge walk finds the pairs that were not there before.
  auto before = previous_.begin();
  for (const Overlap& o : overlaps_) {
    while (before != previous_.end() && *before < o.key) ++before;
    if (before != previous_.end() && *before == o.key) continue;
    const Proxy& low = proxies_[o.low];
    const Proxy& high = proxies_[o.high];
    entered_.push_back({Ref<Collider>(low.collider), Ref<Collider>(high.collider), low.serial, high.serial});
  }
  previous_.clear();
  for (const Overlap& o : overlaps_) previous_.push_back(o.key);
}

void PhysicsWorld::SendEntered() {
  // Handlers may disable volumes, deactivate objects or add components: every call first
  // checks that both volumes are still in the world as they were when the pair was found.
  for (const Entered& e : entered_) {
    Deliver(e, e.a, e.b);
    Deliver(e, e.b, e.a);
  }
  entered_.clear();
}

bool PhysicsWorld::StillIn(const Ref<Collider>& c, std::uint64_t serial) {
  const Collider* p = c.Get();
  return p && p->serial_ == serial;
}

void PhysicsWorld::Deliver(const Entered& e, const Ref<Collider>& to, const Ref<Collider>& other) {
  auto bothIn = [&] { return StillIn(e.a, e.serialA) && StillIn(e.b, e.serialB); };
  if (!bothIn()) return;
  const GameObject& object = to->GetGameObject();
  const size_t count = object.Components().size();
  for (size_t i = 0; i < count && bothIn(); ++i) {
    Component* c = object.Components()[i].get();
    if (c->IsActiveAndEnabled()) Guarded([&] { c->OnTriggerEnter(*other); });
  }
}

}  // namespace engine::physics
