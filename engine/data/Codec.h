#pragma once
// The codec of each supported field type: its kind and the operations its kind needs, so that
// reading, writing back and describing the value is done once, in the data module, for every
// type. An unsupported type stops the build.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/ValueCodec.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

namespace engine::data {

class Registry;
const TypeInfo* FindRegisteredType(const Registry& registry, std::type_index type);
// Saving works on the global registry: the one files are loaded with.
const TypeInfo* FindGlobalType(std::type_index type);
// The registered name of a type, for messages; the compiler's name when it is not registered.
std::string DisplayName(const Registry& registry, std::type_index type);
// Checks that a field's enum or record type is registered; throws engine::Error otherwise.
const TypeInfo& RequireRegistered(const Registry& registry, std::type_index type, const std::string& field);

// Fills in the kind and value type of a field holding a leaf value.
inline void DescribeLeaf(FieldInfo& field, ValueKind kind, const TypeInfo* valueType = nullptr) {
  field.kind = field.elementKind = kind;
  field.valueType = valueType;
}
// Turns a field described as holding X into one holding a list of X.
inline void DescribeList(FieldInfo& field) {
  field.elementKind = field.kind;
  field.kind = ValueKind::List;
}

// The operations every type has.
template <class M>
ValueCodec BasicCodec(ValueKind kind, std::type_index type = typeid(M)) {
  ValueCodec c;
  c.kind = kind;
  c.type = type;
  c.reset = [](void* v) { *static_cast<M*>(v) = M{}; };
  c.make = [] { return std::shared_ptr<void>(std::make_shared<M>()); };
  c.assign = [](void* t, const void* s) { *static_cast<M*>(t) = *static_cast<const M*>(s); };
  return c;
}

// Registered records: a JSON object of the record's fields.
template <class M>
struct Codec {
  static_assert(std::is_class_v<M> && std::is_default_constructible_v<M> && std::is_copy_assignable_v<M>,
                "unsupported field type: use bool, int, float, std::string, a registered enum or record, "
                "vec2/vec3/vec4, Color, quat, Ref<GameObject/Transform/component>, an asset pointer, "
                "const Prefab*, math::Curve, math::Gradient or a std::vector of these");

  static void Describe(FieldInfo& f, const Registry& r) {
    DescribeLeaf(f, ValueKind::Record, &RequireRegistered(r, typeid(M), f.name));
  }
  static const ValueCodec& Value() {
    static const ValueCodec codec = BasicCodec<M>(ValueKind::Record);
    return codec;
  }
};

// Registered enums: authored by name, or by the integer value of one of the names.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Describe(FieldInfo& f, const Registry& r) {
    DescribeLeaf(f, ValueKind::Enum, &RequireRegistered(r, typeid(E), f.name));
  }
  static const ValueCodec& Value() {
    static const ValueCodec codec = [] {
      ValueCodec c = BasicCodec<E>(ValueKind::Enum);
      c.toInt = [](const void* v) { return static_cast<int>(*static_cast<const E*>(v)); };
      c.fromInt = [](void* v, int i) { *static_cast<E*>(v) = static_cast<E>(i); };
      return c;
    }();
    return codec;
  }
};

// Leaf values the loader reads and writes itself.
template <class M, ValueKind K>
struct LeafCodec {
  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, K); }
  static const ValueCodec& Value() {
    static const ValueCodec codec = BasicCodec<M>(K);
    return codec;
  }
};

template <>
struct Codec<bool> : LeafCodec<bool, ValueKind::Bool> {};
template <>
struct Codec<int> : LeafCodec<int, ValueKind::Int> {};
template <>
struct Codec<float> : LeafCodec<float, ValueKind::Float> {};
template <>
struct Codec<std::string> : LeafCodec<std::string, ValueKind::String> {};
template <>
struct Codec<vec2> : LeafCodec<vec2, ValueKind::Vec2> {};
template <>
struct Codec<vec3> : LeafCodec<vec3, ValueKind::Vec3> {};
template <>
struct Codec<vec4> : LeafCodec<vec4, ValueKind::Vec4> {};
template <>
struct Codec<Color> : LeafCodec<Color, ValueKind::Color> {};
template <>
struct Codec<quat> : LeafCodec<quat, ValueKind::Quat> {};
template <>
struct Codec<math::Curve> : LeafCodec<math::Curve, ValueKind::Curve> {};
template <>
struct Codec<math::Gradient> : LeafCodec<math::Gradient, ValueKind::Gradient> {};
// Templates: a file path relative to the assets folder.
template <>
struct Codec<const Prefab*> : LeafCodec<const Prefab*, ValueKind::TemplateRef> {};

// References to objects of the same file: a path of names, or null for none.
template <class X>
struct Codec<Ref<X>> {
  static_assert(std::is_same_v<X, GameObject> || std::is_same_v<X, Transform> || std::is_base_of_v<Component, X>,
                "Ref fields refer to a GameObject, a Transform or a component");

  static constexpr ValueKind Kind = std::is_same_v<X, GameObject>  ? ValueKind::ObjectRef
                                    : std::is_same_v<X, Transform> ? ValueKind::TransformRef
                                                                   : ValueKind::ComponentRef;

  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, Kind); }
  static const ValueCodec& Value() {
    static const ValueCodec codec = [] {
      ValueCodec c = BasicCodec<Ref<X>>(Kind, typeid(X));
      c.accepts = [](const TypeInfo& t) { return IsA<X>(t); };
      c.setObject = [](void* v, GameObject* go) {
        Ref<X>& target = *static_cast<Ref<X>*>(v);
        if constexpr (Kind == ValueKind::ObjectRef)
          target = go;
        else if constexpr (Kind == ValueKind::TransformRef)
          target = go ? &go->GetTransform() : nullptr;
        else
          target = go ? go->GetComponent<X>() : nullptr;
      };
      c.transformOf = [](const void* v) -> const Transform* {
        X* target = static_cast<const Ref<X>*>(v)->Get();
        if constexpr (Kind == ValueKind::TransformRef)
          return target;
        else
          return target ? &target->GetTransform() : nullptr;
      };
      return c;
    }();
    return codec;
  }
};

// Data assets: a file path relative to the assets folder, loaded once and shared.
template <class A>
struct Codec<A*> {
  static_assert(std::is_base_of_v<Asset, std::remove_const_t<A>>, "pointer fields point to data assets");

  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, ValueKind::AssetRef); }
  static const ValueCodec& Value() {
    static const ValueCodec codec = [] {
      ValueCodec c = BasicCodec<A*>(ValueKind::AssetRef, typeid(std::remove_const_t<A>));
      c.holds = [](const Asset& a) { return dynamic_cast<const A*>(&a) != nullptr; };
      c.setAsset = [](void* v, Asset* a) { *static_cast<A**>(v) = dynamic_cast<A*>(a); };
      c.assetOf = [](const void* v) -> const Asset* { return *static_cast<A* const*>(v); };
      return c;
    }();
    return codec;
  }
};

template <class X>
struct Codec<std::vector<X>> {
  static void Describe(FieldInfo& f, const Registry& r) {
    Codec<X>::Describe(f, r);
    DescribeList(f);
  }
  static const ValueCodec& Value() {
    static const ValueCodec codec = [] {
      ValueCodec c = BasicCodec<std::vector<X>>(ValueKind::List, typeid(X));
      c.element = &Codec<X>::Value();
      c.size = [](const void* v) { return static_cast<const std::vector<X>*>(v)->size(); };
      c.at = [](const void* v, size_t i) -> const void* { return &(*static_cast<const std::vector<X>*>(v))[i]; };
      c.item = [](void* v, size_t i) -> void* { return &(*static_cast<std::vector<X>*>(v))[i]; };
      c.resize = [](void* v, size_t n) {
        auto& list = *static_cast<std::vector<X>*>(v);
        list.clear();
        list.resize(n);
      };
      return c;
    }();
    return codec;
  }
};

}  // namespace engine::data
