#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

// Only declared here: the few modules reading settings include the library themselves.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace engine::data {

// The scene file a scene was loaded from (a per-scene service): {"objects": [...], ...settings}.
class SceneFile {
 public:
  explicit SceneFile(Scene&) {}
  const std::string& FileName() const { return fileName_; }
  // The top-level keys other than "objects" ("sky", "light", ...), for the modules that use them.
  const nlohmann::json& Settings() const;
  // A setting holding a path: nullopt when the file does not give it, and (logged as a fault of
  // the file, "expected <what>") when it is not a string.
  std::optional<std::string> PathSetting(std::string_view key, std::string_view what) const;
  // A setting holding a registered record: the fields the file gives are written into `target`,
  // the others keep what it holds. Nothing changes when a field is wrong (logged) or the record's
  // type is not registered.
  template <class Record>
  void ReadRecord(std::string_view key, Record& target) const {
    ReadRecord(key, typeid(Record), &target);
  }

 private:
  void ReadRecord(std::string_view key, std::type_index type, void* target) const;

  friend bool LoadSceneFromJson(Scene&, const nlohmann::json&, std::string);
  std::string fileName_;
  std::shared_ptr<const nlohmann::json> settings_;  // null: none
};

// Loads the scene file into `scene`: builds every root dormant, resolves references, then wakes
// the roots in file order. A broken object is left out; false, after logging, when the file
// itself is unusable.
bool LoadScene(Scene& scene, std::string_view relativePath);
// The same from inline JSON; `fileName` is used in messages.
bool LoadSceneFromJson(Scene& scene, const nlohmann::json& json, std::string fileName);
// The same from JSON text; malformed text is logged and gives false.
bool LoadSceneFromText(Scene& scene, std::string_view text, std::string fileName);

}  // namespace engine::data
