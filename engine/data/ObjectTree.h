#pragma once
#include <string>
#include <vector>

#include "engine/data/TypeInfo.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
}

namespace engine::data {

// A file's objects after loading and checking: everything a copy needs, with every value
// already parsed, so building a copy cannot fail.
struct CompiledField {
  int field;           // index in the type's fields; an override replaces the same field
  FieldWriter writer;
  int scope;           // node where the file the value was written in starts
};

struct CompiledComponent {
  const TypeInfo* type;
  bool enabled = true;
  std::vector<CompiledField> fields;
};

struct CompiledNode {
  std::string name;
  int parent = -1;  // index of the parent node; -1 for a root
  bool active = true;
  bool leftOut = false;  // broken: neither it nor its children are built
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};
  std::vector<CompiledComponent> components;
};

// Nodes in depth-first file order, so a parent always comes before its children. Nested
// templates are copied in, so paths can reach into them and overrides are applied once.
struct ObjectTree {
  std::vector<CompiledNode> nodes;

  // Builds the nodes dormant, roots under `parent`, then writes every field, so references
  // reach objects anywhere in the copy; `built` gets one entry per node, null when left out.
  void Build(Scene& scene, Transform* parent, std::vector<GameObject*>& built) const;
};

}  // namespace engine::data
