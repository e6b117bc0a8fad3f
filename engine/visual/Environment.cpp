#include "engine/visual/Environment.h"

#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/visual/Material.h"
#include "engine/visual/Sky.h"

namespace engine::visual {
namespace {

// A record setting from the file into `target`; unregistered records keep their defaults.
template <class Record>
void ReadSetting(const nlohmann::json& settings, const char* key, data::CompileContext& ctx, Record& target) {
  auto it = settings.find(key);
  if (it == settings.end() || !ctx.Types().Find(typeid(Record))) return;
  auto at = ctx.Enter(key);
  // Only the keys the file gives change: the record starts from what the target holds.
  const data::TypeInfo& type = *ctx.Types().Find(typeid(Record));
  auto fields = data::CompileFields(type, *it, ctx);
  if (!fields) return;
  for (auto& f : *fields) f.writer.write(&target, data::BuildScope{});
}

}  // namespace

Environment::Environment(Scene& scene) : sky_(scene.Service<Sky>()) {
  if (auto* file = scene.FindService<data::SceneFile>()) Load(*file);
}

void Environment::Load(const data::SceneFile& file) {
  const auto& settings = file.Settings();
  data::CompileContext ctx(data::Registry::Global(), file.FileName());
  ReadSetting(settings, "light", ctx, light);
  ReadSetting(settings, "fog", ctx, fog);
  auto sky = settings.find("sky");
  if (sky != settings.end() && !sky_.Current()) {
    auto at = ctx.Enter("sky");
    if (!sky->is_string())
      ctx.Expected("the path of a sky material", *sky);
    else if (auto* material = data::Assets::Load<Material>(sky->get<std::string>()))
      sky_.SetCurrent(material);
  }
}

}  // namespace engine::visual
