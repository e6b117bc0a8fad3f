/*
 * Turns the checked nodes into live objects in two passes: the first creates the objects with
 * their placement and components, the second runs the stored field writers. `built` links the
 * passes, since it is indexed like `nodes` and lets a writer reach an object by its node index.
 */
#include "engine/data/ObjectTree.h"

#include <memory>

#include "engine/core/Scene.h"

namespace engine::data {

void ObjectTree::Build(Scene& scene, Transform* parent, std::vector<GameObject*>& built) const {
  built.assign(nodes.size(), nullptr);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const CompiledNode& node = nodes[i];
    if (node.leftOut) continue;
    Transform* under = parent;
    if (node.parent >= 0) {
      GameObject* p = built[static_cast<size_t>(node.parent)];
      if (!p) continue;  // under a left-out object
      under = &p->GetTransform();
    }
    GameObject& go = scene.CreateDormantObject(node.name, under);
    Transform& t = go.GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    go.SetActive(node.active);
    for (const CompiledComponent& c : node.components) go.AddComponent(c.type->newComponent()).SetEnabled(c.enabled);
    built[i] = &go;
  }
  // Fields last, so a reference can reach any object of the copy.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (!built[i]) continue;
    const auto& components = built[i]->Components();
    for (size_t k = 0; k < nodes[i].components.size(); ++k) {
      const CompiledComponent& c = nodes[i].components[k];
      // Live and compiled components are paired by index, which relies on the first pass adding
      // them in list order.
      void* self = c.type->componentSelf(*components[k]);
      // The scope moves the start of the table: with a scope of 3, a writer's node 0 is built[3].
      for (const CompiledField& f : c.fields) f.writer.write(self, BuildScope{built.data() + f.scope});
    }
  }
}

}  // namespace engine::data
