#pragma once
// How each supported field type is compiled from JSON, written into a copy, saved back and
// described. A field's type picks its codec; an unsupported type stops the build.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/CompileContext.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/Values.h"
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
// Compiles the fields of a record, component or asset held in `object`; keys in `skip` belong
// to the caller. Nullopt (logged) when any field is wrong.
std::optional<std::vector<FieldValue>> CompileFields(const TypeInfo& type, const nlohmann::json& object,
                                                      CompileContext& ctx,
                                                      std::initializer_list<std::string_view> skip = {});
nlohmann::json SaveFields(const TypeInfo& type, const void* self, const SaveContext& ctx);

// A compiled value: either fixed, or resolved against the objects of each copy.
template <class M>
struct Compiled {
  M fixed{};
  std::function<void(M&, const BuildScope&)> resolve;

  void WriteTo(M& target, const BuildScope& scope) const {
    if (resolve)
      resolve(target, scope);
    else
      target = fixed;
  }
};

template <class M>
Compiled<M> Fixed(M value) {
  return Compiled<M>{std::move(value), nullptr};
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
  static std::optional<Compiled<M>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    const TypeInfo* type = FindRegisteredType(ctx.Types(), typeid(M));
    auto writers = CompileFields(*type, j, ctx);
    if (!writers) return std::nullopt;
    bool scoped = false;
    for (auto& w : *writers) scoped = scoped || w.writer.usesScope;
    Compiled<M> out;
    if (!scoped) {
      for (auto& w : *writers) w.writer.write(&out.fixed, BuildScope{});
      return out;
    }
    out.resolve = [writers = std::move(*writers)](M& target, const BuildScope& scope) {
      target = M{};
      for (auto& w : writers) w.writer.write(&target, scope);
    };
    return out;
  }
  static nlohmann::json Save(const M& value, const SaveContext& ctx) {
    return SaveFields(*FindGlobalType(typeid(M)), &value, ctx);
  }
};

// Registered enums: authored by name, or by the integer value of one of the names.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Describe(FieldInfo& f, const Registry& r) {
    DescribeLeaf(f, ValueKind::Enum, &RequireRegistered(r, typeid(E), f.name));
  }
  static std::optional<Compiled<E>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    auto v = ReadEnum(j, *FindRegisteredType(ctx.Types(), typeid(E)), ctx);
    if (!v) return std::nullopt;
    return Fixed(static_cast<E>(*v));
  }
  static nlohmann::json Save(E value, const SaveContext&) {
    return SaveEnum(static_cast<int>(value), *FindGlobalType(typeid(E)));
  }
};

// Leaf values read and saved by one function each.
template <class M, ValueKind K, auto Read, auto SaveFn>
struct LeafCodec {
  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, K); }
  static std::optional<Compiled<M>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    auto v = Read(j, ctx);
    if (!v) return std::nullopt;
    return Fixed(M(std::move(*v)));
  }
  static nlohmann::json Save(const M& value, const SaveContext&) { return SaveFn(value); }
};

inline nlohmann::json SaveAsIs(const auto& v) { return nlohmann::json(v); }
template <class V>
nlohmann::json SaveVector(const V& v) {
  return SaveVec(&v.x, V::length());
}

template <>
struct Codec<bool> : LeafCodec<bool, ValueKind::Bool, ReadBool, SaveAsIs<bool>> {};
template <>
struct Codec<int> : LeafCodec<int, ValueKind::Int, ReadInt, SaveAsIs<int>> {};
template <>
struct Codec<float> : LeafCodec<float, ValueKind::Float, ReadFloat, SaveFloat> {};
template <>
struct Codec<std::string> : LeafCodec<std::string, ValueKind::String, ReadString, SaveAsIs<std::string>> {};
template <>
struct Codec<vec2> : LeafCodec<vec2, ValueKind::Vec2, ReadVec2, SaveVector<vec2>> {};
template <>
struct Codec<vec3> : LeafCodec<vec3, ValueKind::Vec3, ReadVec3, SaveVector<vec3>> {};
template <>
struct Codec<vec4> : LeafCodec<vec4, ValueKind::Vec4, ReadVec4, SaveVector<vec4>> {};
template <>
struct Codec<Color> : LeafCodec<Color, ValueKind::Color, ReadColor, SaveColor> {};
template <>
struct Codec<quat> : LeafCodec<quat, ValueKind::Quat, ReadQuat, SaveQuat> {};
template <>
struct Codec<math::Curve> : LeafCodec<math::Curve, ValueKind::Curve, ReadCurve, SaveCurve> {};
template <>
struct Codec<math::Gradient> : LeafCodec<math::Gradient, ValueKind::Gradient, ReadGradient, SaveGradient> {};

// References to objects of the same file: a path of names, or null for none.
template <class X>
struct Codec<Ref<X>> {
  static_assert(std::is_same_v<X, GameObject> || std::is_same_v<X, Transform> || std::is_base_of_v<Component, X>,
                "Ref fields refer to a GameObject, a Transform or a component");

  static constexpr ValueKind Kind = std::is_same_v<X, GameObject>  ? ValueKind::ObjectRef
                                    : std::is_same_v<X, Transform> ? ValueKind::TransformRef
                                                                   : ValueKind::ComponentRef;

  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, Kind); }

  static std::optional<Compiled<Ref<X>>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    if (j.is_null()) return Fixed(Ref<X>());
    auto path = ReadString(j, ctx);
    if (!path) return std::nullopt;
    auto node = ctx.FindObject(*path);
    if (!node) return std::nullopt;
    if constexpr (Kind == ValueKind::ComponentRef) {
      bool found = false;
      for (const TypeInfo* t : ctx.ComponentsOf(*node)) found = found || IsA<X>(*t);
      if (!found) {
        ctx.Fail("no " + DisplayName(ctx.Types(), typeid(X)) + " on \"" + *path + "\"");
        return std::nullopt;
      }
    }
    Compiled<Ref<X>> out;
    out.resolve = [index = *node](Ref<X>& target, const BuildScope& scope) {
      GameObject* go = scope.nodes[index];
      if constexpr (Kind == ValueKind::ObjectRef)
        target = go;
      else if constexpr (Kind == ValueKind::TransformRef)
        target = go ? &go->GetTransform() : nullptr;
      else
        target = go ? go->GetComponent<X>() : nullptr;
    };
    return out;
  }

  static nlohmann::json Save(const Ref<X>& value, const SaveContext& ctx) {
    X* target = value.Get();
    if constexpr (Kind == ValueKind::TransformRef)
      return SaveObjectPath(target, ctx);
    else
      return SaveObjectPath(target ? &target->GetTransform() : nullptr, ctx);
  }
};

// Data assets: a file path relative to the assets folder, loaded once and shared.
template <class A>
struct Codec<A*> {
  static_assert(std::is_base_of_v<Asset, std::remove_const_t<A>>, "pointer fields point to data assets");

  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, ValueKind::AssetRef); }
  static std::optional<Compiled<A*>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    if (j.is_null()) return Fixed<A*>(nullptr);
    auto path = ReadString(j, ctx);
    if (!path) return std::nullopt;
    Asset* asset = ctx.LoadAsset(*path);
    if (!asset) return std::nullopt;
    auto* typed = dynamic_cast<A*>(asset);
    if (!typed) {
      ctx.Fail("expected a " + DisplayName(ctx.Types(), typeid(std::remove_const_t<A>)) + " asset, " +
               "assets/" + asset->AssetPath() + " holds a " + DisplayName(ctx.Types(), typeid(*asset)));
      return std::nullopt;
    }
    return Fixed<A*>(typed);
  }
  static nlohmann::json Save(A* value, const SaveContext&) {
    return value ? nlohmann::json(value->AssetPath()) : nlohmann::json();
  }
};

// Templates: a file path relative to the assets folder.
nlohmann::json SaveTemplatePath(const Prefab* prefab);

template <>
struct Codec<const Prefab*> {
  static void Describe(FieldInfo& f, const Registry&) { DescribeLeaf(f, ValueKind::TemplateRef); }
  static std::optional<Compiled<const Prefab*>> Compile(const nlohmann::json& j, CompileContext& ctx);
  static nlohmann::json Save(const Prefab* value, const SaveContext&) { return SaveTemplatePath(value); }
};

template <class X>
struct Codec<std::vector<X>> {
  static void Describe(FieldInfo& f, const Registry& r) {
    Codec<X>::Describe(f, r);
    DescribeList(f);
  }

  static std::optional<Compiled<std::vector<X>>> Compile(const nlohmann::json& j, CompileContext& ctx) {
    if (!j.is_array()) {
      ctx.Expected("an array", j);
      return std::nullopt;
    }
    std::vector<Compiled<X>> items;
    items.reserve(j.size());
    bool ok = true, scoped = false;
    for (size_t i = 0; i < j.size(); ++i) {
      auto nested = ctx.Enter(i);
      const int failures = ctx.Failures(), references = ctx.ReferenceFailures();
      auto item = Codec<X>::Compile(j[i], ctx);
      // One unusable file a list refers to (a level among many) costs only its own element.
      const int failed = ctx.Failures() - failures;
      if (!item && failed > 0 && failed == ctx.ReferenceFailures() - references) {
        ctx.LeaveOutElement(failed);
        continue;
      }
      ok = ok && item.has_value();
      if (item) {
        scoped = scoped || static_cast<bool>(item->resolve);
        items.push_back(std::move(*item));
      }
    }
    if (!ok) return std::nullopt;
    Compiled<std::vector<X>> out;
    if (!scoped) {
      for (auto& item : items) out.fixed.push_back(std::move(item.fixed));
      return out;
    }
    out.resolve = [items = std::move(items)](std::vector<X>& target, const BuildScope& scope) {
      target.clear();
      target.reserve(items.size());
      for (auto& item : items) {
        X value{};
        item.WriteTo(value, scope);
        target.push_back(std::move(value));
      }
    };
    return out;
  }

  static nlohmann::json Save(const std::vector<X>& value, const SaveContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : value) out.push_back(Codec<X>::Save(item, ctx));
    return out;
  }
};

}  // namespace engine::data
