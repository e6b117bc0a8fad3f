/*
 * Compiles the objects of a scene or template file into a flat list of checked nodes. Walking the
 * JSON appends nodes depth first and copies loaded templates in, but only queues the component
 * fields in `pending_`. Finish compiles these once all nodes exist, so a reference can name an
 * object that comes later in the file. Faults are logged through `ctx_` and mark a node as left
 * out, so the rest can still load. The queue points into the JSON passed in, which therefore has
 * to outlive the call to Finish.
 */
#include "engine/data/TreeCompiler.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/data/Fields.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/data/Values.h"

namespace engine::data {

using nlohmann::json;

TreeCompiler::TreeCompiler(const Registry& types, std::string fileName, Roots roots)
    : types_(types), ctx_(types, std::move(fileName), this), roots_(roots) {}

void TreeCompiler::CompileTemplate(Template& t, const json& json, const Registry& types) {
  TreeCompiler compiler(types, t.FileName(), Roots::One);
  compiler.AddRoot(json, {});
  ObjectTree tree = compiler.Finish();
  // The tree is stored only at the very end, so Loaded() is false while a template is still being
  // compiled. AddInstance relies on this to notice cycles.
  if (!tree.nodes.empty() && !tree.nodes.front().leftOut) t.tree_ = std::move(tree);
}

void TreeCompiler::AddRoot(const json& json, std::vector<std::string> location) {
  ctx_.MoveTo(std::move(location));
  AddObject(json, -1);
}

// Goes through all the keys instead of stopping at the first unknown one, so a single load reports
// each of them.
bool TreeCompiler::CheckKeys(const json& json, std::initializer_list<std::string_view> allowed) {
  bool ok = true;
  for (const auto& [key, value] : json.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string names;
    for (std::string_view a : allowed) names += (names.empty() ? "" : ", ") + std::string(a);
    auto nested = ctx_.Enter(key);
    ctx_.Fail("unknown key, expected one of " + names);
    ok = false;
  }
  return ok;
}

// Appending can move the whole list, which makes references to nodes taken earlier invalid. That
// is why nodes are passed around by index.
int TreeCompiler::NewNode(std::string name, int parent) {
  CompiledNode& node = tree_.nodes.emplace_back();
  node.name = std::move(name);
  node.parent = parent;
  return static_cast<int>(tree_.nodes.size()) - 1;
}

std::optional<std::string> TreeCompiler::ReadName(const json& json, bool required) {
  auto nested = ctx_.Enter("name");
  auto name = json.find("name");
  if (name != json.end()) return ReadString(*name, ctx_);
  if (required) ctx_.Fail("missing required value");
  return std::nullopt;
}

// Asks for room before anything is added. Components are counted here, but objects are counted by
// the length of the node list, so a caller that gets true has to append the nodes itself. After
// the first refusal every later request is refused without another message.
bool TreeCompiler::Fits(size_t objects, size_t components, const std::string& through) {
  if (overBudget_) return false;
  const bool objectsFit = tree_.nodes.size() + objects <= MaxObjects;
  if (objectsFit && components_ + components <= MaxFileComponents) {
    components_ += components;
    return true;
  }
  ctx_.Fail("the file expands to more than " +
            (objectsFit ? std::to_string(MaxFileComponents) + " components" : std::to_string(MaxObjects) + " objects") +
            (through.empty() ? "" : " (templates: " + through + ")"));
  overBudget_ = true;
  return false;
}

void TreeCompiler::AddObject(const json& json, int parent) {
  if (!json.is_object()) {
    ctx_.Expected("an object", json);
    return;
  }
  // Bounds the recursion through `children`. The parent is left out as well, rather than being
  // built without this child.
  if (nesting_ >= MaxNesting) {
    ctx_.Fail("objects nested deeper than " + std::to_string(MaxNesting) + " levels");
    LeaveOut(parent);
    return;
  }
  ++nesting_;
  // A destructor lowers the count because the function returns at several places below.
  struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
  } leave{nesting_};
  if (json.contains("template")) {
    AddInstance(json, parent);
    return;
  }
  const bool keysOk = CheckKeys(json, {"name", "active", "position", "rotation", "scale", "components", "children"});
  const auto name = ReadName(json, true);
  if (!Fits(1, 0, "")) return;
  const int node = NewNode(name.value_or(""), parent);
  // A faulty object keeps its node and is still read to the end, so its other faults are logged in
  // the same load and paths through it can still be followed.
  if (!keysOk || !name) LeaveOut(node);
  ReadPlacement(json, node);
  AddComponents(json, node);
  auto children = json.find("children");
  if (children == json.end()) return;
  auto nested = ctx_.Enter("children");
  if (!children->is_array()) {
    ctx_.Expected("an array of objects", *children);
    LeaveOut(node);
    return;
  }
  for (size_t i = 0; i < children->size(); ++i) {
    auto item = ctx_.Enter(i);
    AddObject((*children)[i], node);
  }
}

// Appends a copy of an already compiled template, then applies the instance's own keys to the
// copied root. Components come before overrides, so an override can also reach a component that
// the instance itself adds.
void TreeCompiler::AddInstance(const json& json, int parent) {
  const bool keysOk = CheckKeys(
      json, {"template", "name", "active", "position", "rotation", "scale", "components", "overrides"});
  const Template* nested = nullptr;
  {
    auto at = ctx_.Enter("template");
    if (auto path = ReadString(json["template"], ctx_)) {
      std::string why;
      nested = Assets::LoadTemplateFor(*path, why);
      if (!nested) {
        ctx_.Fail(why);
      } else if (!nested->Loaded()) {
        // A template that is found but has no tree yet is still being compiled further up the call
        // chain, so it contains itself.
        ctx_.Fail("template cycle: " + Assets::LoadingChain(*nested));
        nested = nullptr;
      }
    }
  }
  const auto name = ReadName(json, false);
  const int base = static_cast<int>(tree_.nodes.size());
  if (nested) {
    size_t components = 0;
    for (const CompiledNode& node : nested->Tree().nodes) components += node.components.size();
    // Asked for the whole template at once, so it is copied completely or not at all.
    if (!Fits(nested->Tree().nodes.size(), components, Assets::InstanceChain(nested->FileName()))) return;
  }
  if (!nested) {
    // Kept, left out, so that references to it read as empty instead of failing too.
    if (Fits(1, 0, "")) LeaveOut(NewNode(name.value_or(""), parent));
    return;
  }
  // Moves the indices from the template's list to this one. With a base of 5, a parent of 2
  // becomes 7 and a field scope of 0 becomes 5, while the template's root goes under the
  // instance's own parent.
  for (CompiledNode node : nested->Tree().nodes) {
    node.parent = node.parent < 0 ? parent : node.parent + base;
    for (CompiledComponent& c : node.components)
      for (CompiledField& f : c.fields) f.scope += base;
    tree_.nodes.push_back(std::move(node));
  }
  if (name) tree_.nodes[static_cast<size_t>(base)].name = *name;
  // `name` is also empty when the key is absent, which is fine for an instance, so only a key that
  // is present but unreadable counts as a fault.
  if (!keysOk || (json.contains("name") && !name)) LeaveOut(base);
  ReadPlacement(json, base);
  AddComponents(json, base);
  if (auto overrides = json.find("overrides"); overrides != json.end()) AddOverrides(*overrides, base);
}

void TreeCompiler::AddOverrides(const json& overrides, int instance) {
  auto at = ctx_.Enter("overrides");
  if (!overrides.is_object()) {
    ctx_.Expected("an object of object paths", overrides);
    LeaveOut(instance);
    return;
  }
  for (const auto& [path, components] : overrides.items()) {
    auto atPath = ctx_.Enter(path);
    // An unknown path leaves out the whole instance, whereas a fault further down leaves out only
    // the object the path names.
    const auto node = Walk(instance, path);
    if (!node) {
      ctx_.Fail("no object at \"" + path + "\" in the template");
      LeaveOut(instance);
      continue;
    }
    if (!components.is_object()) {
      ctx_.Expected("an object of component types", components);
      LeaveOut(*node);
      continue;
    }
    // If an object has two components of the same type, the override goes to the first.
    auto& list = tree_.nodes[static_cast<size_t>(*node)].components;
    for (const auto& [typeName, fields] : components.items()) {
      auto atType = ctx_.Enter(typeName);
      // The name is captured by name: clang 14 cannot capture a structured binding.
      auto target = std::find_if(list.begin(), list.end(),
                                 [&name = typeName](const CompiledComponent& c) { return c.type->name == name; });
      if (target == list.end()) {
        ctx_.Fail("\"" + path + "\" has no " + typeName + " component");
        LeaveOut(*node);
        continue;
      }
      // `enabled` belongs to the component and not to its type's fields, so it is applied at once
      // instead of waiting for Finish.
      if (fields.is_object() && fields.contains("enabled")) {
        auto atEnabled = ctx_.Enter("enabled");
        if (auto enabled = ReadBool(fields["enabled"], ctx_))
          target->enabled = *enabled;
        else
          LeaveOut(*node);
      }
      // The component is recorded by its indices, since both lists can still grow, and the
      // location is kept so that Finish can report faults in the right place.
      pending_.push_back({*node, static_cast<int>(target - list.begin()), true, ctx_.Location(), &fields});
    }
  }
}

// A key that is absent keeps the node's present value: the default for a plain object, the
// template root's value for an instance.
void TreeCompiler::ReadPlacement(const json& json, int node) {
  CompiledNode& n = tree_.nodes[static_cast<size_t>(node)];
  auto read = [&](const char* key, auto reader, auto& target) {
    auto value = json.find(key);
    if (value == json.end()) return;
    auto at = ctx_.Enter(key);
    if (auto v = reader(*value, ctx_))
      target = *v;
    else
      n.leftOut = true;
  };
  read("active", ReadBool, n.active);
  read("position", ReadVec3, n.position);
  read("rotation", ReadQuat, n.rotation);
  // A single number stands for all three axes: 2 gives (2, 2, 2).
  read("scale", [](const nlohmann::json& j, CompileContext& ctx) -> std::optional<vec3> {
    if (!j.is_number()) return ReadVec3(j, ctx);
    auto uniform = ReadFloat(j, ctx);
    if (!uniform) return std::nullopt;
    return vec3(*uniform);
  }, n.scale);
}

void TreeCompiler::AddComponents(const json& json, int node) {
  auto components = json.find("components");
  if (components == json.end()) return;
  auto at = ctx_.Enter("components");
  if (!components->is_array()) {
    ctx_.Expected("an array of components", *components);
    LeaveOut(node);
    return;
  }
  // Components of an instance add to those from its template: 3 there and 2 here count as 5
  // against the limit.
  const size_t held = tree_.nodes[static_cast<size_t>(node)].components.size() + components->size();
  if (held > MaxComponents) {
    ctx_.Fail(std::to_string(held) + " components on one object, more than the " + std::to_string(MaxComponents) +
              " it may hold");
    LeaveOut(node);
    return;
  }
  if (!Fits(0, components->size(), "")) return;
  for (size_t i = 0; i < components->size(); ++i) {
    auto item = ctx_.Enter(i);
    const nlohmann::json& c = (*components)[i];
    if (!c.is_object()) {
      ctx_.Expected("a component object", c);
      LeaveOut(node);
      continue;
    }
    const TypeInfo* type = nullptr;
    {
      auto atType = ctx_.Enter("type");
      auto name = c.find("type");
      if (name == c.end()) {
        ctx_.Fail("missing required value");
      } else if (!name->is_string()) {
        ctx_.Expected("the name of a component type", *name);
      } else {
        type = types_.Find(name->get<std::string>());
        // A name registered as an asset, record or enum is reported as unknown too.
        if (type && type->kind != TypeKind::Component) type = nullptr;
        if (!type) ctx_.Fail("unknown component type \"" + name->get<std::string>() + "\"");
      }
    }
    if (!type) {
      LeaveOut(node);
      continue;
    }
    CompiledComponent compiled{type};
    if (auto enabled = c.find("enabled"); enabled != c.end()) {
      auto atEnabled = ctx_.Enter("enabled");
      if (auto value = ReadBool(*enabled, ctx_))
        compiled.enabled = *value;
      else
        LeaveOut(node);
    }
    auto& list = tree_.nodes[static_cast<size_t>(node)].components;
    // Added without its fields, so that every component is in place before Finish compiles the
    // first field.
    list.push_back(std::move(compiled));
    pending_.push_back({node, static_cast<int>(list.size()) - 1, false, ctx_.Location(), &c});
  }
}

ObjectTree TreeCompiler::Finish() {
  // Once over budget the list is incomplete, so all roots are left out, and with them everything
  // beneath.
  if (overBudget_)
    for (CompiledNode& node : tree_.nodes)
      if (node.parent < 0) node.leftOut = true;
  // Runs in the order of queueing, so the fields of a component added by an instance are in place
  // before the overrides that replace them.
  for (const Pending& p : pending_) {
    ctx_.MoveTo(p.location);
    CompiledComponent& component =
        tree_.nodes[static_cast<size_t>(p.node)].components[static_cast<size_t>(p.component)];
    const int failures = ctx_.Failures();
    auto fields = p.isOverride
                      ? CompileEachField(*component.type, *p.json, ctx_, {"enabled"}, FieldSet::Changes)
                      : CompileEachField(*component.type, *p.json, ctx_, {"type", "enabled"});
    // A higher count means that at least one field was wrong; none of this entry's fields are kept
    // then.
    if (ctx_.Failures() != failures) {
      LeaveOut(p.node);
      continue;
    }
    // If the template gave fields 0 and 2, an override of 2 drops the old writer and appends the
    // new one, so field 2 is written once.
    for (FieldValue& f : fields) {
      // An override replaces the value the template gave.
      if (p.isOverride) std::erase_if(component.fields, [&](const CompiledField& c) { return c.field == f.field; });
      // Scope 0 is the start of this file's own nodes; AddInstance raises it when the tree is
      // copied into another.
      component.fields.push_back({f.field, std::move(f.writer), 0});
    }
  }
  pending_.clear();
  // The node list is moved out, so the compiler is spent after this call.
  return std::move(tree_);
}

// Follows child names downwards: "Arm/Hand" goes to the child Arm, then to its child Hand. Among
// children of the same name the first in file order is taken, without trying the next if the rest
// of the path fails. Left-out nodes are found as well.
std::optional<int> TreeCompiler::Walk(int from, std::string_view path) const {
  if (path.empty() || path == ".") return from;
  int at = from;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::optional<int> next;
    // Children come after their parent in the list, so the search can start just behind it.
    for (size_t i = static_cast<size_t>(at) + 1; !next && i < tree_.nodes.size(); ++i)
      if (tree_.nodes[i].parent == at && tree_.nodes[i].name == name) next = static_cast<int>(i);
    if (!next) return std::nullopt;
    at = *next;
  }
  return at;
}

// In a template the path starts below the single root, whose name is not part of it; in a scene
// the first name picks a root. "Door/Lock" thus means a grandchild of the root in a template, but
// a child of the root Door in a scene.
std::optional<int> TreeCompiler::Find(std::string_view path, std::string& why) const {
  std::optional<int> node;
  if (roots_ == Roots::One) {
    if (!tree_.nodes.empty()) node = Walk(0, path);
  } else {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Roots may share a name, so the search goes on until one of them holds the rest of the path.
    for (size_t i = 0; !node && i < tree_.nodes.size(); ++i)
      if (tree_.nodes[i].parent < 0 && tree_.nodes[i].name == rootName) node = Walk(static_cast<int>(i), rest);
  }
  if (!node) why = "no object at \"" + std::string(path) + "\"";
  return node;
}

// The types come in the order in which Build adds the components, so positions here match those on
// the built object.
std::vector<const TypeInfo*> TreeCompiler::Components(int node) const {
  std::vector<const TypeInfo*> out;
  for (const CompiledComponent& c : tree_.nodes[static_cast<size_t>(node)].components) out.push_back(c.type);
  return out;
}

}  // namespace engine::data
