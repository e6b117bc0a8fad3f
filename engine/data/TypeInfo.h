#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::data {

class Asset;
class CompileContext;
struct TypeInfo;

enum class TypeKind { Component, Asset, Record, Enum };

// What a field holds, as authored.
enum class ValueKind {
  Bool, Int, Float, String, Enum,
  Vec2, Vec3, Vec4, Color, Quat,       // a quaternion is authored as Euler degrees
  ObjectRef, TransformRef, ComponentRef,  // paths of objects inside the same file
  AssetRef, TemplateRef,                  // paths of files relative to the assets folder
  Curve, Gradient, Record, List
};

struct FieldOptions {
  std::string heading;  // shown above the field by an editor
  std::string help;     // explains the field to whoever edits it
  bool required = false;
  // Bounds of a number field, or of the length of a list field, both included; a value outside
  // them is a fault of its file.
  std::optional<double> min, max;
};

// The objects of one copy being built, indexed like the nodes of the file a value came from.
// An entry is null when that object was left out of the file.
struct BuildScope {
  GameObject* const* nodes = nullptr;
};

// Writes one compiled field value into an object of the field's type.
struct FieldWriter {
  std::function<void(void* self, const BuildScope&)> write;
  bool usesScope = false;  // the value refers to objects of the copy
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
  nlohmann::json valueSchema;  // JSON Schema of the value, without title and description

  std::function<std::optional<FieldWriter>(const nlohmann::json&, CompileContext&)> compile;
  std::function<nlohmann::json(const void* self, const SaveContext&)> save;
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
