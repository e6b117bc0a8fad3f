#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/CompileContext.h"
#include "engine/data/ObjectTree.h"

namespace engine::data {

class Registry;
class Template;

// Turns the objects of one file into an ObjectTree. First the shape: names, placement,
// component types and nested templates (copied in, so paths reach into them); then the field
// values, which can refer to any object of the file by path. A broken object is marked left out
// with its subtree and the rest goes on, so one pass reports every fault of the file.
class TreeCompiler final : public ObjectScope {
 public:
  // A template has one root and its paths start below it ("" or "." is the root); a scene file
  // has several roots and its paths start with a root's name.
  enum class Roots { One, Many };
  // Limits that keep a file from taking the memory, the stack or the frame: the objects and
  // the components one file expands to with every template copied in, the depth of objects
  // inside one another, and the components of one object. Colliders are components, and the
  // physics step costs more with every one that overlaps another; the shipped levels hold
  // about 300 components and 40 colliders each.
  static constexpr size_t MaxObjects = 100000;
  static constexpr size_t MaxFileComponents = 20000;
  static constexpr int MaxNesting = 128;
  static constexpr size_t MaxComponents = 64;

  TreeCompiler(const Registry& types, std::string fileName, Roots roots);

  // One root object, found at `location` of the file; `json` must outlive Finish.
  void AddRoot(const nlohmann::json& json, std::vector<std::string> location);
  // Compiles the field values and hands over the tree.
  ObjectTree Finish();
  CompileContext& Context() { return ctx_; }

  // Compiles a whole template file into `t`, which stays unloaded when its root is broken.
  static void CompileTemplate(Template& t, const nlohmann::json& json, const Registry& types);

  std::optional<int> Find(std::string_view path, std::string& why) const override;
  std::vector<const TypeInfo*> Components(int node) const override;

 private:
  // Field values waiting for the shape of the whole file.
  struct Pending {
    int node;
    int component;
    bool isOverride;
    std::vector<std::string> location;
    const nlohmann::json* json;
  };

  void AddObject(const nlohmann::json& json, int parent);
  void AddInstance(const nlohmann::json& json, int parent);
  void AddOverrides(const nlohmann::json& overrides, int instance);
  int NewNode(std::string name, int parent);
  // Whether so many more objects and components fit the file's budget (then counted);
  // `through` names the templates they come in by.
  bool Fits(size_t objects, size_t components, const std::string& through);
  std::optional<std::string> ReadName(const nlohmann::json& json, bool required);
  void ReadPlacement(const nlohmann::json& json, int node);
  void AddComponents(const nlohmann::json& json, int node);
  bool CheckKeys(const nlohmann::json& json, std::initializer_list<std::string_view> allowed);
  void LeaveOut(int node) { tree_.nodes[static_cast<size_t>(node)].leftOut = true; }
  // The node at `path` below `from`, following children by name.
  std::optional<int> Walk(int from, std::string_view path) const;

  const Registry& types_;
  CompileContext ctx_;
  Roots roots_;
  ObjectTree tree_;
  std::vector<Pending> pending_;
  size_t components_ = 0;
  int nesting_ = 0;
  bool overBudget_ = false;  // said once; the whole file is left out
};

}  // namespace engine::data
