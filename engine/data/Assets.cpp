#include "engine/data/Assets.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/data/CompileContext.h"
#include "engine/data/Fields.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Registry.h"
#include "engine/data/TreeCompiler.h"

namespace engine::data {
namespace {

namespace fs = std::filesystem;

// A file of the cache. `why` is set when the file cannot be used, for a value referring to it;
// `ownFault` is what a direct load of the file logs, once, unless reading it logged already.
template <class T>
struct Entry {
  std::unique_ptr<T> value;
  std::string why;
  std::string ownFault;
};

struct Database {
  fs::path root = "assets";
  std::vector<fs::path> searchRoots;
  std::unordered_map<std::string, Entry<Asset>> assets;
  std::unordered_map<std::string, Entry<Template>> templates;
  std::vector<const Template*> loading;  // templates being compiled, outermost first
};

Database& Db() {
  static Database db;
  return db;
}

constexpr const char* LeavesFolder = "the path leaves the assets folder";
constexpr const char* NoSuchFile = "no such file";

// Why a value's path cannot be used, for a path that Key refuses.
std::string Leaves(std::string_view path) {
  if (path.empty()) return "an empty path names no file";
  return "the path \"" + std::string(path) + "\" leaves the assets folder";
}

// Whether `file`, which exists, is inside `folder` once links are followed.
bool Inside(const fs::path& folder, const fs::path& file) {
  std::error_code ec;
  const fs::path base = fs::canonical(folder, ec);
  if (ec) return false;
  const fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  auto [b, r] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
  return b == base.end() && r != real.end();
}

// The cache key of a path that stays inside the folder; nullopt otherwise.
std::optional<std::string> Key(std::string_view relativePath) {
  const fs::path p{std::string(relativePath)};
  if (relativePath.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
  const fs::path normal = p.lexically_normal();
  for (const fs::path& part : normal)
    if (part == "..") return std::nullopt;
  return normal.generic_string();
}

std::string DisplayFile(const std::string& key) { return "assets/" + key; }

// Reads a file for an entry; the entry's `why` is set when it cannot be used.
template <class T>
std::optional<nlohmann::json> ReadEntry(const std::string& key, Entry<T>& entry) {
  std::string why;
  auto file = Assets::Resolve(key, &why);
  if (!file) {
    entry.why = why;
    entry.ownFault = LeavesFolder;
    return std::nullopt;
  }
  JsonFile read = ReadJsonFile(*file, DisplayFile(key));
  if (!read.found) {
    entry.why = "no such file: " + DisplayFile(key);
    entry.ownFault = NoSuchFile;
  } else if (!read.json) {
    entry.why = DisplayFile(key) + " is not well-formed JSON";
  }
  return std::move(read.json);
}

// The type of a data asset file, {"type": "<registered asset type>", ...fields}; null (logged)
// when the file does not say which asset it is.
const TypeInfo* AssetType(const nlohmann::json& json, CompileContext& ctx) {
  if (!json.is_object()) {
    ctx.Expected("an object with a \"type\"", json);
    return nullptr;
  }
  auto nested = ctx.Enter("type");
  auto type = json.find("type");
  if (type == json.end()) {
    ctx.Fail("missing required value");
    return nullptr;
  }
  if (!type->is_string()) {
    ctx.Expected("the name of an asset type", *type);
    return nullptr;
  }
  const TypeInfo* info = ctx.Types().Find(type->get<std::string>());
  if (!info || info->kind != TypeKind::Asset) {
    ctx.Fail("unknown asset type \"" + type->get<std::string>() + "\"");
    return nullptr;
  }
  return info;
}

// For a file loaded directly rather than through a value: its fault, once.
template <class T>
void ReportOwnFault(std::string_view relativePath, std::unordered_map<std::string, Entry<T>>& cache) {
  auto key = Key(relativePath);
  if (!key) {
    Log::Error(DisplayFile(std::string(relativePath)) + ": " + LeavesFolder);
    return;
  }
  Entry<T>& entry = cache[*key];
  if (entry.ownFault.empty()) return;
  Log::Error(DisplayFile(*key) + ": " + entry.ownFault);
  entry.ownFault.clear();
}

}  // namespace

void Assets::SetRoot(fs::path assetsFolder) {
  Db().root = std::move(assetsFolder);
  Db().searchRoots.clear();
}

const fs::path& Assets::Root() { return Db().root; }

void Assets::AddSearchRoot(fs::path folder) { Db().searchRoots.push_back(std::move(folder)); }

std::optional<fs::path> Assets::Resolve(std::string_view relativePath, std::string* why) {
  auto key = Key(relativePath);
  if (!key) {
    if (why) *why = Leaves(relativePath);
    return std::nullopt;
  }
  auto lookIn = [&](const fs::path& folder) -> std::optional<fs::path> {
    std::error_code ec;
    fs::path file = folder / *key;
    if (!fs::exists(file, ec)) return std::nullopt;
    return file;
  };
  std::optional<fs::path> found = lookIn(Db().root);
  const fs::path* folder = &Db().root;
  for (size_t i = 0; !found && i < Db().searchRoots.size(); ++i) {
    folder = &Db().searchRoots[i];
    found = lookIn(*folder);
  }
  if (!found) return Db().root / *key;
  if (!Inside(*folder, *found)) {
    if (why) *why = Leaves(relativePath);
    return std::nullopt;
  }
  return found;
}

Asset* Assets::LoadAsset(std::string_view relativePath) {
  std::string why;
  Asset* asset = LoadAssetFor(relativePath, why);
  if (!asset) ReportOwnFault(relativePath, Db().assets);
  return asset;
}

Asset* Assets::LoadAssetFor(std::string_view relativePath, std::string& why) {
  auto key = Key(relativePath);
  if (!key) {
    why = Leaves(relativePath);
    return nullptr;
  }
  auto [it, fresh] = Db().assets.try_emplace(*key);
  Entry<Asset>& entry = it->second;
  if (fresh) {
    if (auto json = ReadEntry(*key, entry)) {
      CompileContext ctx(Registry::Global(), DisplayFile(*key));
      if (const TypeInfo* type = AssetType(*json, ctx)) {
        // Cached before its fields are read, so assets referring to each other find it. A
        // wrong field keeps its default.
        entry.value = type->newAsset();
        entry.value->path_ = *key;
        for (const FieldValue& f : CompileEachField(*type, *json, ctx, {"type"}))
          f.writer.write(type->assetSelf(*entry.value), BuildScope{});
      } else {
        entry.why = DisplayFile(*key) + " holds no usable asset";
      }
    }
  }
  if (!entry.value) why = entry.why;
  return entry.value.get();
}

const Template* Assets::LoadTemplate(std::string_view relativePath) {
  std::string why;
  const Template* t = LoadTemplateFor(relativePath, why);
  if (!t) ReportOwnFault(relativePath, Db().templates);
  return t;
}

const Template* Assets::LoadTemplateFor(std::string_view relativePath, std::string& why) {
  auto key = Key(relativePath);
  if (!key) {
    why = Leaves(relativePath);
    return nullptr;
  }
  // Each template being loaded holds the stack of the one it copies; not cached, since the same
  // file may be fine when reached by a shorter chain.
  if (Db().loading.size() >= MaxTemplateChain && !Db().templates.count(*key)) {
    why = "templates inside one another more than " + std::to_string(MaxTemplateChain) + " files deep: " +
          InstanceChain(DisplayFile(*key));
    return nullptr;
  }
  auto [it, fresh] = Db().templates.try_emplace(*key);
  Entry<Template>& entry = it->second;
  if (fresh) {
    if (auto json = ReadEntry(*key, entry)) {
      entry.value = std::make_unique<Template>(DisplayFile(*key), *key);
      Db().loading.push_back(entry.value.get());
      TreeCompiler::CompileTemplate(*entry.value, *json, Registry::Global());
      Db().loading.pop_back();
      if (!entry.value->Loaded()) entry.why = DisplayFile(*key) + " holds no usable template";
    }
  }
  const Template* t = entry.value.get();
  const bool stillLoading = t && std::find(Db().loading.begin(), Db().loading.end(), t) != Db().loading.end();
  if (t && !t->Loaded() && !stillLoading) t = nullptr;
  if (!t) why = entry.why;
  return t;
}

std::string Assets::LoadingChain(const Template& loading) {
  const auto& stack = Db().loading;
  std::string chain;
  for (auto it = std::find(stack.begin(), stack.end(), &loading); it != stack.end(); ++it)
    chain += (*it)->FileName() + " -> ";
  return chain + loading.FileName();
}

std::string Assets::InstanceChain(const std::string& instancedFile) {
  std::string chain;
  for (const Template* t : Db().loading) chain += t->FileName() + " -> ";
  return chain + instancedFile;
}

void Assets::ReportWrongType(const Asset& asset, const std::type_info& wanted) {
  const Registry& r = Registry::Global();
  Log::Error(DisplayFile(asset.AssetPath()) + ": expected a " + DisplayName(r, wanted) + " asset, the file holds a " +
             DisplayName(r, typeid(asset)));
}

void Assets::Clear() {
  Db().assets.clear();
  Db().templates.clear();
}

}  // namespace engine::data
