#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/data/ValueCodec.h"

namespace engine {
class Component;
}  // namespace engine

namespace engine::data {

class Asset;

enum class TypeKind { Component, Asset, Record, Enum };

struct FieldOptions {
  std::string heading;  // shown above the field by an editor
  std::string help;     // explains the field to whoever edits it
  bool required = false;
  // Bounds of a number field, or of the length of a list field, both included; a value outside
  // them is a fault of its file.
  std::optional<double> min, max;
};

// A compiled value of the field at `field` in its type's list.
struct FieldValue {
  int field;
  FieldWriter writer;
};

// Turns a field value of a live object back into its authored JSON.
struct SaveContext {
  const Transform* root = nullptr;  // object paths are relative to it; null: paths from the scene root
};

struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::Bool;
  ValueKind elementKind = ValueKind::Bool;  // of the elements when kind is List, else kind
  const TypeInfo* valueType = nullptr;      // the enum or record of the value (or of its elements)
  FieldOptions options;
  const ValueCodec* codec = nullptr;  // of the field's type

  // Turns a compiled value of the field's type into a writer of the field of an object.
  std::function<FieldWriter(FieldWriter value)> bind;
  // What is wrong with a compiled value that refers to no objects; "" when it is fine.
  std::function<std::string(const FieldWriter& value)> check;
  // Calls `use` with the field's value in an object.
  std::function<void(const void* self, const std::function<void(const void* value)>& use)> read;
};

struct TypeInfo {
  std::string name;
  TypeKind kind = TypeKind::Record;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;                         // in registration order
  std::vector<std::pair<std::string, int>> enumValues;  // enums only

  // Components: a new default instance, and the derived object behind the base.
  std::unique_ptr<Component> (*newComponent)() = nullptr;
  void* (*componentSelf)(Component&) = nullptr;
  const void* (*componentSelfConst)(const Component&) = nullptr;
  // Assets: the same.
  std::unique_ptr<Asset> (*newAsset)() = nullptr;
  void* (*assetSelf)(Asset&) = nullptr;
  // Throws a null pointer of the registered type; see IsA.
  void (*throwNull)() = nullptr;

  const FieldInfo* FindField(std::string_view fieldName) const;
  std::optional<int> EnumValue(std::string_view valueName) const;
  const std::string* EnumName(int value) const;
};

// Whether the registered type derives from C. Catching is the one place where C++ converts a
// pointer to a base class that is known only at run time.
template <class C>
bool IsA(const TypeInfo& info) {
  if (!info.throwNull) return false;
  try {
    info.throwNull();
  } catch (C*) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace engine::data
