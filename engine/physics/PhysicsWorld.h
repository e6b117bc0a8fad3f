#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shapes.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

// The contact detection and body motion of one scene (scene.Service<PhysicsWorld>()). In the
// scene's physics phase, dynamic bodies move first; then every pair of volumes that meet and
// began to overlap since the previous step sends OnTriggerEnter to the components of both
// objects. A pair meets when its layers meet, it is not on one object or one body, and at
// least one side has a body on its object or an ancestor. A scene loaded from a scene file
// starts with the PhysicsLayers its "physicsLayers" setting names; any other with every layer
// meeting every other. Pairs are found in arrays for the spheres of a crowd layer and by sort
// and sweep for the rest; either way the reports come in the order of the pairs' join serials.
class PhysicsWorld {
 public:
  static constexpr vec3 Gravity{0, -9.81f, 0};

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Throws engine::Error for layers that do not make a matrix; the old one stays then. Volumes
  // with a layer name take its number in the new layers.
  void SetLayers(const PhysicsLayers& layers);
  const PhysicsLayers& Layers() const { return layers_; }
  const LayerMatrix& Matrix() const { return matrix_; }

  // One physics step over `dt` seconds; the scene runs it in its physics phase with the frame's
  // game time.
  void Step(float dt);

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Proxy {
    Collider* collider;
    std::uint64_t serial;
    const GameObject* object;
    const Rigidbody* body;  // the nearest body at or above the volume's object
    int layer;
    Shape shape;
    Aabb bounds;
  };
  // The sphere volumes of one crowd layer (one that meets neither itself nor another crowd
  // layer) are kept in an array of their own rather than as proxies: they are tested in one loop
  // against the few volumes that overlap their common bounds, and only a sphere that reaches one
  // of those becomes a proxy, so the crowd is never sorted or swept with everything else.
  struct BatchSphere {
    vec3 center;
    float radius;
    Collider* collider;
    std::int64_t proxy;  // -1 until it reaches a volume
  };
  struct SphereBatch {
    std::vector<BatchSphere> spheres;
    Aabb bounds;
  };
  struct SweepEntry {
    float min, max;
    std::uint32_t proxy;
  };
  struct PairKey {
    std::uint64_t low, high;  // serials, low first
    auto operator<=>(const PairKey&) const = default;
  };
  struct Overlap {
    PairKey key;
    std::uint32_t low, high;  // proxies of the two serials
  };
  struct Entered {
    Ref<Collider> a, b;
    std::uint64_t serialA, serialB;
  };

  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T& item) {
    list[item.slot_] = list.back();
    list[item.slot_]->slot_ = item.slot_;
    list.pop_back();
  }
  void UseSceneLayers();
  void ResolveLayer(Collider& c);
  // Writes down what the step reads of a joined volume.
  void Record(const Collider& c);
  void Join(Collider& c);
  void Leave(Collider& c);
  void Join(Rigidbody& b);
  void Leave(Rigidbody& b);

  void Integrate(float dt);
  void IndexBodies();
  void GatherProxies();
  const Rigidbody* BodyAbove(const GameObject& object) const;
  void FindCrowdLayers();
  void AddProxy(Collider& c, const Shape& shape);
  void Sweep();
  void SweepBatches();
  void TestBatch(SphereBatch& batch, std::uint32_t other);
  void SortSweep();
  void SweepWithin(const std::vector<SweepEntry>& list);
  void SweepBetween(const std::vector<SweepEntry>& a, const std::vector<SweepEntry>& b);
  void Consider(std::uint32_t i, std::uint32_t j);
  void CollectEntered();
  void SendEntered();
  static bool StillIn(const Ref<Collider>& c, std::uint64_t serial);
  static void Deliver(const Entered& e, const Ref<Collider>& to, const Ref<Collider>& other);

  Scene& scene_;
  int hook_;
  PhysicsLayers layers_;
  LayerMatrix matrix_;
  std::unordered_set<std::string> unknownLayers_;  // reported once each
  std::uint64_t nextSerial_ = 1;
  std::vector<Collider*> colliders_;
  // By volume slot, what gathering the volumes reads first: a big crowd's volumes lie far apart
  // in memory, and a sphere of a crowd layer is gathered from this and its transform alone.
  struct VolumeRecord {
    const Transform* transform;
    vec3 center;
    float radius;  // of a sphere
    int layer;
    bool sphere;
  };
  std::vector<VolumeRecord> records_;
  std::vector<Rigidbody*> bodies_;
  // By body slot: not kinematic. The step moves only these, and reads no other body to find them.
  std::vector<unsigned char> moving_;
  // Reused every step, so a warm world allocates nothing.
  std::vector<std::pair<const GameObject*, const Rigidbody*>> bodyTable_;  // open addressing
  bool bodiesChanged_ = true;
  std::vector<Proxy> proxies_;
  std::array<bool, LayerMatrix::Count> crowdLayer_{};  // from the matrix, see SphereBatch
  std::array<SphereBatch, LayerMatrix::Count> batches_;
  std::vector<SweepEntry> sweep_;
  std::array<std::vector<SweepEntry>, LayerMatrix::Count> layerSweeps_;  // sweep_ split by layer
  // The sweep order of the previous step: volumes move little between steps, so sorting
  // from it costs about one pass. Any join or leave starts it afresh.
  std::vector<std::uint32_t> order_;
  bool membershipChanged_ = true;
  std::vector<Overlap> overlaps_;
  std::vector<PairKey> previous_;
  std::vector<Entered> entered_;
};

}  // namespace engine::physics
