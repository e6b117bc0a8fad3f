/*
 * Keeps one entry per registered type, found by name or by C++ type. The name map owns the
 * entries, while the type map and the ordered list hold plain pointers to them, so an entry has to
 * keep its address once created. The lookups give null for an unknown type, and RequireRegistered
 * turns that null into an Error.
 */
#include "engine/data/Registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine::data {

Registry& Registry::Global() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::Add(std::string name, TypeKind kind, std::type_index type) {
  // Both conflicts are tested before anything is changed, so a throw leaves the registry as it
  // was.
  if (auto t = byType_.find(type); t != byType_.end() && t->second->name != name)
    throw Error(name + ": the same type is already registered as " + t->second->name);
  TypeInfo* info;
  if (auto it = byName_.find(name); it != byName_.end()) {
    if (it->second->type != type) throw Error("two different types are registered as " + name);
    // Reset in place: loaded files and other types' fields keep pointing at this entry.
    info = it->second.get();
    *info = TypeInfo{};
  } else {
    auto owned = std::make_unique<TypeInfo>();
    info = owned.get();
    byName_.emplace(name, std::move(owned));
    // Reached for a new name only, so registering a type again keeps its first place in the order.
    order_.push_back(info);
  }
  info->name = std::move(name);
  info->kind = kind;
  info->type = type;
  byType_[type] = info;
  return *info;
}

const TypeInfo* Registry::Find(std::string_view typeName) const {
  auto it = byName_.find(std::string(typeName));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* FindRegisteredType(const Registry& registry, std::type_index type) { return registry.Find(type); }

const TypeInfo* FindGlobalType(std::type_index type) { return Registry::Global().Find(type); }

std::string DisplayName(const Registry& registry, std::type_index type) {
  if (const TypeInfo* info = registry.Find(type)) return info->name;
  int status = 0;
  // The result is allocated with malloc, hence std::free below, which also accepts the null of a
  // failed call.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

const TypeInfo& RequireRegistered(const Registry& registry, std::type_index type, const std::string& field) {
  if (const TypeInfo* info = registry.Find(type)) return *info;
  throw Error("field " + field + ": register the type " + DisplayName(registry, type) +
              " before the fields that use it");
}

}  // namespace engine::data
