// Cost of one physics step as the number of volumes grows. The volumes keep one density (the
// strip they stand on grows with them), so a step that scales linearly costs about ten times
// more for ten times the volumes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace engine::physics;

namespace {

constexpr int Humans = 1, Track = 2;
constexpr float Step = 1.0f / 60.0f;  // one frame; the humans are kinematic, so it moves nothing

void PhysicsStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Random::Seed(1);
  Scene scene;
  PhysicsWorld& world = scene.Service<PhysicsWorld>();
  world.SetLayers(PhysicsLayers({"Default", "Humans", "Track"}, {{"Humans", "Humans"}, {"Track", "Track"}}));

  // Half are humans (capsules on kinematic bodies) that slide through the other half: spheres
  // and boxes standing on the strip.
  const float length = 0.25f * static_cast<float>(count);
  std::vector<Transform*> movers;
  for (int i = 0; i < count; ++i) {
    GameObject& go = scene.CreateObject("v");
    go.GetTransform().SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, length)});
    if (i % 2 == 0) {
      auto& c = go.AddComponent<CapsuleCollider>();
      c.SetRadius(0.2f);
      c.SetHeight(1.0f);
      c.SetLayer(Humans);
      go.AddComponent<Rigidbody>().SetKinematic(true);
      movers.push_back(&go.GetTransform());
    } else if (i % 4 == 1) {
      go.AddComponent<SphereCollider>().SetLayer(Track);
    } else {
      auto& box = go.AddComponent<BoxCollider>();
      box.SetLayer(Track);
      go.GetTransform().SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
    }
  }

  world.Step(Step);  // warm: every list has its size
  float direction = 1;
  for (auto _ : state) {
    // The humans move every frame, as a crowd does; back and forth, so that overlaps keep
    // starting and ending. The move is a small part of the time.
    direction = -direction;
    for (Transform* t : movers) t->SetPosition(t->Position() + vec3(0, 0, 0.6f * direction));
    world.Step(Step);
  }
  state.SetComplexityN(count);
  state.counters["volumes"] = count;
}

}  // namespace

BENCHMARK(PhysicsStep)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
