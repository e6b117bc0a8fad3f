/*
 * Loads a scene from a path, a text or parsed JSON; all three end in LoadSceneFromJson, which
 * compiles the objects, builds them and wakes the roots. The other top-level keys go into the
 * scene's SceneFile service before any object is built, and PathSetting and ReadRecord read them
 * from there, reporting faults under the stored file name.
 */
#include "engine/data/SceneFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/CompileContext.h"
#include "engine/data/Fields.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TreeCompiler.h"

namespace engine::data {

// Gives an empty object when nothing was loaded, so callers can search the result without a null
// check.
const nlohmann::json& SceneFile::Settings() const {
  static const nlohmann::json none = nlohmann::json::object();
  return settings_ ? *settings_ : none;
}

std::optional<std::string> SceneFile::PathSetting(std::string_view key, std::string_view what) const {
  const nlohmann::json& settings = Settings();
  auto it = settings.find(key);
  if (it == settings.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  CompileContext ctx(Registry::Global(), fileName_);
  auto at = ctx.Enter(key);
  ctx.Expected(what, *it);
  return std::nullopt;
}

void SceneFile::ReadRecord(std::string_view key, std::type_index type, void* target) const {
  const nlohmann::json& settings = Settings();
  auto it = settings.find(key);
  const TypeInfo* info = Registry::Global().Find(type);
  if (it == settings.end() || !info) return;
  CompileContext ctx(Registry::Global(), fileName_);
  auto at = ctx.Enter(key);
  // All the fields are compiled before the first one is written, which keeps `target` whole when
  // one is wrong.
  auto fields = CompileFields(*info, *it, ctx);
  if (!fields) return;
  for (auto& f : *fields) f.writer.write(target, BuildScope{});
}

bool LoadScene(Scene& scene, std::string_view relativePath) {
  const std::string fileName = "assets/" + std::string(relativePath);
  auto path = Assets::Resolve(relativePath);
  if (!path) {
    Log::Error(fileName + ": the path leaves the assets folder");
    return false;
  }
  JsonFile file = ReadJsonFile(*path, fileName);
  if (!file.found) Log::Error(fileName + ": no such file");
  if (!file.json) return false;
  return LoadSceneFromJson(scene, *file.json, fileName);
}

bool LoadSceneFromJson(Scene& scene, const nlohmann::json& json, std::string fileName) {
  TreeCompiler compiler(Registry::Global(), fileName, TreeCompiler::Roots::Many);
  CompileContext& ctx = compiler.Context();
  if (!json.is_object()) {
    ctx.Expected("an object with \"objects\"", json);
    return false;
  }
  auto objects = json.find("objects");
  {
    // Entered before the checks, so that a missing or mistyped list is reported at "objects".
    auto at = ctx.Enter("objects");
    if (objects == json.end()) {
      ctx.Fail("missing required value");
      return false;
    }
    if (!objects->is_array()) {
      ctx.Expected("an array of objects", *objects);
      return false;
    }
  }
  // From here on the load succeeds, even if objects are left out; the returns above leave the
  // service untouched.
  SceneFile& service = scene.Service<SceneFile>();
  service.fileName_ = std::move(fileName);
  // The key is erased from a copy, because `objects` and the compiler's queued fields still point
  // into `json`.
  auto settings = std::make_shared<nlohmann::json>(json);
  settings->erase("objects");
  service.settings_ = std::move(settings);

  for (size_t i = 0; i < objects->size(); ++i) compiler.AddRoot((*objects)[i], {"objects", std::to_string(i)});
  const ObjectTree tree = compiler.Finish();
  std::vector<GameObject*> built;
  tree.Build(scene, nullptr, built);
  // Objects are freed only at the end of a frame, so every built root is still there to wake.
  std::vector<GameObject*> roots;
  // A left-out root has a null slot in `built` and is not woken.
  for (size_t i = 0; i < tree.nodes.size(); ++i)
    if (tree.nodes[i].parent < 0 && built[i]) roots.push_back(built[i]);
  scene.WakeUp(roots);
  return true;
}

bool LoadSceneFromText(Scene& scene, std::string_view text, std::string fileName) {
  auto json = ParseJsonText(text, fileName);
  return json && LoadSceneFromJson(scene, *json, std::move(fileName));
}

}  // namespace engine::data
