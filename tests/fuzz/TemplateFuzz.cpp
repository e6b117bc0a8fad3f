// A template file: the input is a level template in a scratch assets folder, beside fixed
// files it may nest or refer to. Once loaded it is copied into a scene twice, the copies run
// two frames (making copies of the templates their fields name), save their fields back as
// the authoring command does, and go.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "tests/fuzz/FuzzAssets.h"
#include "tests/fuzz/FuzzTypes.h"
#include "tests/fuzz/Scratch.h"

namespace {

constexpr const char* Level = "levels/Fuzz.json";
constexpr float Step = 1.0f / 60.0f;

// The objects a copy of the tree holds: every node that is not left out, under a parent that
// is built.
size_t BuiltNodes(const engine::data::ObjectTree& tree) {
  std::vector<bool> built(tree.nodes.size());
  size_t count = 0;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const auto& node = tree.nodes[i];
    built[i] = !node.leftOut && (node.parent < 0 || built[static_cast<size_t>(node.parent)]);
    count += built[i];
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::LoaderSetup setup("template");
  setup.scratch.Write(std::string("assets/") + Level, data, size);
  {
    engine::Time::Reset();
    engine::Scene scene;
    fuzz::spawnBudget = 4;
    if (const engine::data::Template* t = engine::data::Assets::LoadTemplate(Level)) {
      const size_t objects = BuiltNodes(t->Tree());
      engine::GameObject* first = scene.Instantiate(*t);
      fuzz::Check(first && first->Name() == t->Name(), "a loaded template builds a copy with its name");
      fuzz::Check(scene.ObjectCount() == objects, "a copy holds every object that is not left out");
      engine::GameObject* second = scene.Instantiate(*t, &first->GetTransform());
      fuzz::Check(second && scene.ObjectCount() == 2 * objects, "a second copy is as whole as the first");
      fuzz::SaveEveryComponent(first->GetTransform(), &first->GetTransform());
      scene.Step(Step);
      scene.Destroy(*second);
      scene.Step(Step);
      fuzz::SaveEveryComponent(first->GetTransform(), nullptr);
    }
  }
  engine::data::Assets::Clear();
  return 0;
}
