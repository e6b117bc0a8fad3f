/*
 * Makes templates from inline JSON or text, copies them into scenes, and converts template
 * references in fields from and to paths. A template without nodes counts as not loaded, and then
 * has an empty name and builds nothing.
 */
#include "engine/data/Template.h"

#include "engine/data/JsonFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TreeCompiler.h"
#include "engine/data/Values.h"

namespace engine::data {

const std::string& Template::Name() const {
  static const std::string none;
  return Loaded() ? tree_.nodes.front().name : none;
}

GameObject* Template::Build(Scene& scene, Transform* parent) const {
  if (!Loaded()) return nullptr;
  std::vector<GameObject*> built;
  tree_.Build(scene, parent, built);
  // CompileTemplate stores no tree whose root is left out, so the first slot, the root's, is
  // filled.
  return built.front();
}

std::unique_ptr<Template> TemplateFromJson(const nlohmann::json& json, std::string fileName) {
  auto t = std::make_unique<Template>(std::move(fileName), "");
  TreeCompiler::CompileTemplate(*t, json, Registry::Global());
  if (!t->Loaded()) return nullptr;
  return t;
}

std::unique_ptr<Template> TemplateFromText(std::string_view text, std::string fileName) {
  auto json = ParseJsonText(text, fileName);
  return json ? TemplateFromJson(*json, std::move(fileName)) : nullptr;
}

std::optional<FieldWriter> CompileTemplatePath(const nlohmann::json& j, CompileContext& ctx) {
  const Prefab* prefab = nullptr;
  // JSON null is a valid value that clears the reference, while a bad path gives nullopt.
  if (!j.is_null()) {
    auto path = ReadString(j, ctx);
    if (!path) return std::nullopt;
    prefab = ctx.LoadTemplate(*path);
    if (!prefab) return std::nullopt;
  }
  return FieldWriter{[prefab](void* target, const BuildScope&) { *static_cast<const Prefab**>(target) = prefab; },
                     false};
}

nlohmann::json SaveTemplatePath(const Prefab* prefab) {
  const auto* t = dynamic_cast<const Template*>(prefab);
  // An inline template has no asset path to write, so a reference to it is saved as null.
  if (!t || t->AssetPath().empty()) return nullptr;
  return t->AssetPath();
}

}  // namespace engine::data
