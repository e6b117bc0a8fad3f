#pragma once
#include <memory>
#include <string>
#include <string_view>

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

 private:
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
