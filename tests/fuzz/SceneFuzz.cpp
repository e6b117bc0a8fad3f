// A scene file: the input is the scene file of a scratch assets folder, beside fixed files its
// objects may nest or refer to. It is loaded into a scene, whose objects save their fields
// back and run two frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "tests/fuzz/FuzzAssets.h"
#include "tests/fuzz/FuzzTypes.h"
#include "tests/fuzz/Scratch.h"

namespace {

constexpr float Step = 1.0f / 60.0f;

// Only a file that is not JSON (or nests too deep), or has no array of objects, fails as a whole; a broken object
// is only left out.
bool Usable(const uint8_t* data, size_t size) {
  nlohmann::json json;
  try {
    json = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return false;
  }
  if (!json.is_object()) return false;
  const auto objects = json.find("objects");
  return objects != json.end() && objects->is_array();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::LoaderSetup setup("scene");
  setup.scratch.Write("assets/scene.json", data, size);
  {
    engine::Time::Reset();
    engine::Scene scene;
    fuzz::spawnBudget = 4;
    const bool loaded = engine::data::LoadScene(scene, "scene.json");
    fuzz::Check(loaded == Usable(data, size), "a scene file fails as a whole only when it is unusable");
    for (const engine::Transform* root : scene.Roots()) fuzz::SaveEveryComponent(*root, nullptr);
    scene.Step(Step);
    scene.Step(Step);
  }
  engine::data::Assets::Clear();
  return 0;
}
