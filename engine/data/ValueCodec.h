#pragma once
// What the loader needs to know about one C++ type of field values, without knowing the type:
// its kind among the closed set the loader reads and writes, and the few operations on the type
// that its kind needs. The reading and writing of the values themselves is compiled once, in
// the data module; Codec<M> makes one of these per field type.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::data {

class Asset;
struct TypeInfo;

// What a field holds, as authored.
enum class ValueKind {
  Bool, Int, Float, String, Enum,
  Vec2, Vec3, Vec4, Color, Quat,       // a quaternion is authored as Euler degrees
  ObjectRef, TransformRef, ComponentRef,  // paths of objects inside the same file
  AssetRef, TemplateRef,                  // paths of files relative to the assets folder
  Curve, Gradient, Record, List
};

// The objects of one copy being built, indexed like the nodes of the file a value came from.
// An entry is null when that object was left out of the file.
struct BuildScope {
  GameObject* const* nodes = nullptr;
};

// Writes one compiled value into an object: a field value into the object holding the field,
// or a plain value into a variable of its type.
struct FieldWriter {
  std::function<void(void* self, const BuildScope&)> write;
  bool usesScope = false;  // the value refers to objects of the copy
};

// Each plain leaf kind (Bool, Int, Float, String, the vectors, Color, Quat, Curve, Gradient and
// TemplateRef) is one C++ type the loader knows; the other kinds use the operations below, and
// those a kind does not use are null.
struct ValueCodec {
  ValueKind kind = ValueKind::Bool;
  // The registered enum or record, the referenced component or the asset type (for messages).
  std::type_index type = typeid(void);
  const ValueCodec* element = nullptr;  // of a list

  // Every type: setting a value to its default, a new default value and copying one value into
  // another (records and lists are compiled into a value of their own and copied from it).
  void (*reset)(void* value) = nullptr;
  std::shared_ptr<void> (*make)() = nullptr;
  void (*assign)(void* target, const void* source) = nullptr;
  // Enums, authored by the integer they hold.
  int (*toInt)(const void* value) = nullptr;
  void (*fromInt)(void* value, int v) = nullptr;
  // Lists.
  size_t (*size)(const void* list) = nullptr;
  const void* (*at)(const void* list, size_t i) = nullptr;
  void* (*item)(void* list, size_t i) = nullptr;
  void (*resize)(void* list, size_t n) = nullptr;
  // Object references: whether a component of the type can be referred to, setting the reference
  // from the object found, and the transform referred to (null for none).
  bool (*accepts)(const TypeInfo& component) = nullptr;
  void (*setObject)(void* value, GameObject* object) = nullptr;
  const Transform* (*transformOf)(const void* value) = nullptr;
  // Data assets: whether an asset has the field's type, setting the field to it, and the asset held.
  bool (*holds)(const Asset& asset) = nullptr;
  void (*setAsset)(void* value, Asset* asset) = nullptr;
  const Asset* (*assetOf)(const void* value) = nullptr;
  // Other shared files (such as sounds): loading one by its path (null, with the reason in `why`,
  // when it cannot be used), setting the field to it, and the path of the one held ("" for none).
  const void* (*load)(std::string_view path, std::string& why) = nullptr;
  void (*setLoaded)(void* value, const void* loaded) = nullptr;
  std::string (*pathOf)(const void* value) = nullptr;
};

}  // namespace engine::data
