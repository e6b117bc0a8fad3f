#include "devtools/Authoring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/LevelFinish/Stair.h"
#include "LevelManager.h"
#include "devtools/JsonTextEditor.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/Values.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"

namespace devtools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Saved floats differ in their last bits from what the file holds (1.2f × 3 is not 3.6f), so
// numbers this close count as unchanged and a second refresh finds nothing to do.
bool Same(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::abs(x - y) <= 1e-5 * std::max({1.0, std::abs(x), std::abs(y)});
  }
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), Same);
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !Same(*it, b[it.key()])) return false;
    return true;
  }
  return a == b;
}

// The new value, keeping the old numbers where they count as the same, so that 3.6 stays 3.6
// when its neighbour changes rather than turning into the float product 3.6000001.
json Tidy(const json& after, const json& before) {
  if (after.is_number() && before.is_number()) return Same(after, before) ? before : after;
  if (after.is_array() && before.is_array() && after.size() == before.size()) {
    json out = json::array();
    for (size_t i = 0; i < after.size(); ++i) out.push_back(Tidy(after[i], before[i]));
    return out;
  }
  return after;
}

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t from = 0; from <= path.size();) {
    const size_t slash = std::min(path.find('/', from), path.size());
    if (slash > from) parts.push_back(path.substr(from, slash - from));
    from = slash + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t from) {
  std::string out;
  for (size_t i = from; i < parts.size(); ++i) out += (out.empty() ? "" : "/") + parts[i];
  return out;
}

// What the authoring aids can change on one object: its authored component fields and its place.
struct ObjectState {
  std::string path;  // from the level's root, "." for the root
  json position;
  std::vector<std::pair<std::string, json>> components;  // type name and saved fields
};

std::vector<ObjectState> Snapshot(const engine::Transform& root) {
  std::vector<ObjectState> states;
  auto visit = [&](auto& self, const engine::Transform& t, const std::string& path) -> void {
    ObjectState& s = states.emplace_back();
    s.path = path;
    const engine::vec3 p = t.LocalPosition();
    s.position = engine::data::SaveVec(&p.x, 3);
    for (const auto& owned : t.GetGameObject().Components()) {
      const engine::Component& component = *owned;
      if (const auto* type = engine::data::Registry::Global().Find(typeid(component)))
        s.components.emplace_back(type->name, engine::data::SaveComponentFields(*type, component, &root));
    }
    for (int i = 0; i < t.ChildCount(); ++i) {
      const engine::Transform& child = t.GetChild(i);
      self(self, child, path == "." ? child.GetGameObject().Name() : path + "/" + child.GetGameObject().Name());
    }
  };
  visit(visit, root, ".");
  return states;
}

struct Change {
  std::string object;     // path from the root of the level
  std::string component;  // empty for the object's position
  std::string field;
  json before, after;
};

std::vector<Change> Compare(const std::vector<ObjectState>& before, const std::vector<ObjectState>& after) {
  std::vector<Change> changes;
  for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    const ObjectState& b = before[i];
    const ObjectState& a = after[i];
    if (!Same(b.position, a.position)) changes.push_back({a.path, "", "position", b.position, a.position});
    for (size_t c = 0; c < std::min(b.components.size(), a.components.size()); ++c)
      for (auto field = a.components[c].second.begin(); field != a.components[c].second.end(); ++field) {
        const json& old = b.components[c].second.contains(field.key()) ? b.components[c].second[field.key()] : json();
        if (!Same(old, *field)) changes.push_back({a.path, a.components[c].first, field.key(), old, *field});
      }
  }
  return changes;
}

// Finds the file and the place in it that author a changed value, and writes it there: a field of
// an object inside a template instance becomes an override of the instance; a position inside
// one, which overrides cannot carry, goes into the template file itself.
class Writer {
 public:
  void Store(const std::string& file, const std::vector<std::string>& objectPath, const Change& change) {
    JsonTextEditor& editor = Editor(file);
    std::vector<std::string> at;
    const json* node = &editor.Json();
    size_t depth = 0;
    for (; depth < objectPath.size() && !node->contains("template"); ++depth) {
      const json* children = node->contains("children") ? &(*node)["children"] : nullptr;
      std::optional<size_t> index;
      for (size_t i = 0; children && i < children->size() && !index; ++i)
        if (NameOf((*children)[i]) == objectPath[depth]) index = i;
      if (!index) throw engine::Error(Shown(file) + ": no object " + Join(objectPath, 0) + " in the file");
      at.insert(at.end(), {"children", std::to_string(*index)});
      node = &(*children)[*index];
    }
    const std::string rest = Join(objectPath, depth);
    const std::string shownPath = objectPath.empty() ? "." : Join(objectPath, 0);
    if (change.component.empty()) {
      if (!rest.empty()) return Store((*node)["template"].get<std::string>(), Split(rest), change);
      at.push_back("position");
    } else if (auto own = OwnComponent(*node, change.component); rest.empty() && own) {
      at.insert(at.end(), {"components", std::to_string(*own), change.field});
    } else if (node->contains("template")) {
      at.insert(at.end(), {"overrides", rest.empty() ? "." : rest, change.component, change.field});
    } else {
      throw engine::Error(Shown(file) + ": " + shownPath + " has no " + change.component + " component");
    }
    // Levels share their templates; each level asks for the same change once more.
    std::string key = file;
    for (const std::string& part : at) key += "\n" + part;
    const json value = Tidy(change.after, change.before);
    if (const auto stored = stored_.find(key); stored != stored_.end()) {
      if (Same(stored->second, value)) return;
      throw engine::Error(Shown(file) + ": " + shownPath + ": the levels using it need different " + change.field +
                          " values, " + CompactJson(stored->second) + " and " + CompactJson(value));
    }
    stored_.emplace(key, value);
    editor.Set(at, value);
    std::printf("%s: %s: %s %s -> %s\n", Shown(file).c_str(), shownPath.c_str(), change.field.c_str(),
                CompactJson(change.before).c_str(), CompactJson(value).c_str());
  }

  // Writes every changed file through a temporary file, so a failed write leaves the old one.
  bool Save() const {
    bool ok = true;
    for (const auto& [file, editor] : editors_) {
      if (!editor->Changed()) continue;
      const fs::path path = engine::data::Assets::Root() / file;
      const fs::path temporary = path.string() + ".tmp";
      std::ofstream out(temporary, std::ios::trunc);
      out << editor->Text();
      out.close();
      std::error_code ec;
      if (!out || (fs::rename(temporary, path, ec), ec)) {
        engine::Log::Error("crowdslide: cannot write " + Shown(file));
        fs::remove(temporary, ec);
        ok = false;
      }
    }
    return ok;
  }

  static std::string Shown(const std::string& file) { return "assets/" + file; }

 private:
  JsonTextEditor& Editor(const std::string& file) {
    auto& slot = editors_[file];
    if (!slot) {
      std::ifstream in(engine::data::Assets::Root() / file);
      if (!in) throw engine::Error("cannot read " + Shown(file));
      slot = std::make_unique<JsonTextEditor>(std::string(std::istreambuf_iterator<char>(in), {}), Shown(file));
    }
    return *slot;
  }

  // An instance without a name of its own is named after its template's root.
  static std::string NameOf(const json& object) {
    if (object.contains("name") && object["name"].is_string()) return object["name"];
    if (!object.contains("template") || !object["template"].is_string()) return "";
    const engine::data::Template* t = engine::data::Assets::LoadTemplate(object["template"].get<std::string>());
    return t ? t->Name() : "";
  }

  static std::optional<size_t> OwnComponent(const json& object, const std::string& type) {
    if (!object.contains("components") || !object["components"].is_array()) return std::nullopt;
    const json& list = object["components"];
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].is_object() && list[i].value("type", "") == type) return i;
    return std::nullopt;
  }

  std::map<std::string, std::unique_ptr<JsonTextEditor>> editors_;
  std::map<std::string, json> stored_;  // what was written where, by file and path in it
};

std::vector<std::string> LevelFiles(const fs::path& assets) {
  std::vector<std::string> files;
  if (const LevelManager* manager = LevelManager::Default())
    for (const Level& level : manager->Levels)
      if (const auto* t = dynamic_cast<const engine::data::Template*>(level.LevelPrefab); t && !t->AssetPath().empty())
        files.push_back(t->AssetPath());
  if (!files.empty()) return files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assets / "levels", ec))
    if (entry.path().extension() == ".json") files.push_back("levels/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// The aids, each on its own so that one broken portal does not hide what the others would do.
void RunAids(engine::GameObject& level) {
  auto guarded = [](engine::Component& c, auto aid) {
    try {
      aid();
    } catch (const std::exception& e) {
      engine::Log::Error("crowdslide: " + c.GetTransform().Path() + ": " + e.what());
    }
  };
  std::vector<Game::CountPortal::CountModifierPortal*> portals;
  level.GetComponentsInChildren(portals, true);
  for (auto* portal : portals) guarded(*portal, [portal] { portal->RefreshLabel(); });
  std::vector<Game::LevelFinish::Stair*> stairs;
  level.GetComponentsInChildren(stairs, true);
  for (auto* stair : stairs) guarded(*stair, [stair] { stair->LayOutSteps(); });
}

}  // namespace

int RunAuthoringRefresh(const fs::path& assets) {
  engine::Prefs::Open({});  // the game's levels are built, but the player's progress stays untouched
  auto scene = std::make_unique<engine::Scene>();
  // A level's finish belongs to the level manager of the real scene.
  if (!engine::data::LoadScene(*scene, "scene.json")) {
    engine::Log::Error("crowdslide: the scene file assets/scene.json cannot be used");
    return 1;
  }
  Writer writer;
  bool ok = true;
  for (const std::string& file : LevelFiles(assets)) {
    const int errors = engine::Log::ErrorCount();
    const engine::data::Template* level = engine::data::Assets::LoadTemplate(file);
    engine::GameObject* built = level ? scene->Instantiate(*level) : nullptr;
    if (!built) {
      engine::Log::Error("crowdslide: the level " + Writer::Shown(file) + " cannot be built");
      ok = false;
      continue;
    }
    const auto before = Snapshot(built->GetTransform());
    RunAids(*built);
    // What a half-built level would write could undo what its author meant; mend it by hand first.
    if (engine::Log::ErrorCount() != errors) {
      engine::Log::Error("crowdslide: " + Writer::Shown(file) + " has errors (see above); it is left as it is");
      ok = false;
      scene->Destroy(*built);
      continue;
    }
    try {
      for (const Change& change : Compare(before, Snapshot(built->GetTransform())))
        writer.Store(file, Split(change.object == "." ? "" : change.object), change);
    } catch (const engine::Error& e) {
      engine::Log::Error(std::string("crowdslide: ") + e.what());
      ok = false;
    }
    scene->Destroy(*built);
  }
  if (!writer.Save()) ok = false;
  scene.reset();
  engine::Prefs::Close();
  return ok ? 0 : 1;
}

}  // namespace devtools
