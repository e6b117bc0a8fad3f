#pragma once
// Component, asset and record types that the fuzzed files can name. Between them their fields
// hold every kind of value a data file can author, so every codec of the loader is reached.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

namespace fuzz {

enum class Mode { Off, Slow, Fast };

// A record with a reference inside, so records are also resolved against each copy.
struct Spot {
  std::string label;
  engine::vec3 at{0};
  Mode mode = Mode::Off;
  std::vector<int> weights;
  engine::Ref<engine::GameObject> marker;
};

// A record of records.
struct Route {
  Spot from;
  std::vector<Spot> stops;
  engine::Color tint;
};

class Tuning : public engine::data::Asset {
 public:
  int count = 0;
  float speed = 1;
  Mode mode = Mode::Off;
  std::vector<float> steps;
  Tuning* next = nullptr;
  const engine::Prefab* spawn = nullptr;
  std::vector<Spot> spots;
};

// Every leaf value, and a property whose setter does more than store.
class Values : public engine::Component {
 public:
  bool on = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Mode mode = Mode::Off;
  engine::vec2 size{0};
  engine::vec3 offset{0};
  engine::vec4 rect{0};
  engine::Color tint;
  engine::quat turn{1, 0, 0, 0};
  engine::math::Curve curve;
  engine::math::Gradient fade;
  std::vector<std::string> tags;
  int level = 0;  // kept in [0, 100] by its setter

  // Reads its values the way a game component would when it wakes.
  void Awake() override;
};

// Every reference: objects, transforms and components of the same file, data assets and
// templates, alone, in lists and inside records.
class Links : public engine::Component {
 public:
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Transform> transform;
  engine::Ref<Values> values;
  engine::Ref<Links> links;
  Tuning* tuning = nullptr;
  const Tuning* constTuning = nullptr;
  const engine::Prefab* spawn = nullptr;
  std::vector<engine::Ref<engine::GameObject>> objects;
  std::vector<engine::Ref<Values>> valueList;
  std::vector<Tuning*> tunings;
  std::vector<const engine::Prefab*> spawns;
  Route route;
  std::vector<Route> routes;

  // Follows every reference, so one that points at a wrong or freed object shows.
  void Awake() override;
  void Update() override;
};

// How many copies the Links components may still make at play time; each input sets it.
inline int spawnBudget = 0;

// Registers the types above with the global registry; safe to call again.
void RegisterTypes();

// Saves the authored fields of every registered component below `object` back to JSON, as the
// authoring command does, with paths relative to `root` (null: from the scene's roots).
void SaveEveryComponent(const engine::Transform& object, const engine::Transform* root);

}  // namespace fuzz
