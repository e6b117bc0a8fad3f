#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Prefab.h"
#include "engine/data/ObjectTree.h"

namespace engine::data {

// A template file loaded and checked once; copies are built from the checked tree.
class Template final : public Prefab {
 public:
  Template(std::string fileName, std::string assetPath) : fileName_(std::move(fileName)), assetPath_(std::move(assetPath)) {}

  // The name of its root, which every copy takes unless an instance renames it.
  const std::string& Name() const override;
  // Null only for a template that failed to load.
  GameObject* Build(Scene& scene, Transform* parent) const override;

  const std::string& FileName() const { return fileName_; }  // as in messages: "assets/parts/Gate.json"
  const std::string& AssetPath() const { return assetPath_; }  // relative to the assets folder; "" for inline JSON
  const ObjectTree& Tree() const { return tree_; }
  bool Loaded() const { return !tree_.nodes.empty(); }

 private:
  friend class TreeCompiler;
  std::string fileName_;
  std::string assetPath_;
  ObjectTree tree_;
};

// Builds a template from inline JSON (tests, the authoring command); `fileName` is used in
// messages. Null, after logging, when its root is broken.
std::unique_ptr<Template> TemplateFromJson(const nlohmann::json& json, std::string fileName);
// The same from JSON text; malformed text is logged and gives null.
std::unique_ptr<Template> TemplateFromText(std::string_view text, std::string fileName);

}  // namespace engine::data
