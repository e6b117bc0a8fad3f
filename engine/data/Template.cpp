#include "engine/data/Template.h"

#include "engine/data/Codec.h"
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
  return built.front();
}

std::unique_ptr<Template> TemplateFromJson(const nlohmann::json& json, std::string fileName) {
  auto t = std::make_unique<Template>(std::move(fileName), "");
  TreeCompiler::CompileTemplate(*t, json, Registry::Global());
  if (!t->Loaded()) return nullptr;
  return t;
}

std::optional<Compiled<const Prefab*>> Codec<const Prefab*>::Compile(const nlohmann::json& j, CompileContext& ctx) {
  if (j.is_null()) return Fixed<const Prefab*>(nullptr);
  auto path = ReadString(j, ctx);
  if (!path) return std::nullopt;
  const Template* t = ctx.LoadTemplate(*path);
  if (!t) return std::nullopt;
  return Fixed<const Prefab*>(t);
}

nlohmann::json SaveTemplatePath(const Prefab* prefab) {
  const auto* t = dynamic_cast<const Template*>(prefab);
  if (!t || t->AssetPath().empty()) return nullptr;
  return t->AssetPath();
}

}  // namespace engine::data
