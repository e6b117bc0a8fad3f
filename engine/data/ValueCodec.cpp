/*
 * Turns JSON into writers that can fill object after object, and turns live values back into JSON,
 * choosing the steps by the codec's kind. Compiling happens once per authored value: faults go to
 * the context and nullopt comes back, while success yields a FieldWriter to run later on a target.
 * Records and lists recurse through their parts and combine the usesScope flags. That flag decides
 * whether the whole value is built now and copied, or written anew for each copy with that copy's
 * objects. Saving follows the same kinds in the other direction.
 */
#include "engine/data/ValueCodec.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/data/Fields.h"
#include "engine/data/Values.h"

namespace engine::data {
namespace {

using nlohmann::json;

// A value known once compiled, copied as it is into every object.
template <class M>
FieldWriter FixedValue(M value) {
  // The writer owns `v` and copies it out on every call, so it can run on many objects. `M` must
  // be the exact C++ type of the target, since the cast is unchecked.
  return FieldWriter{[v = std::move(value)](void* target, const BuildScope&) { *static_cast<M*>(target) = v; }, false};
}

// Nullopt passes straight through without a message, because the Read function that produced it
// has already reported the fault.
template <class M>
std::optional<FieldWriter> Leaf(std::optional<M> value) {
  if (!value) return std::nullopt;
  return FixedValue(std::move(*value));
}

// Used for an authored null. Only the function pointer is captured, so this writer does not depend
// on the codec's lifetime.
FieldWriter Reset(const ValueCodec& codec) {
  return FieldWriter{[reset = codec.reset](void* target, const BuildScope&) { reset(target); }, false};
}

// A record or list compiled from parts that refer to no objects: built once, then copied.
FieldWriter Built(const ValueCodec& codec, const std::function<void(void*)>& build) {
  // The lambda shares ownership of the built value, so it lives as long as the writer or a copy of
  // it, and `assign` can copy from it each time.
  std::shared_ptr<void> value = codec.make();
  build(value.get());
  return FieldWriter{[value, assign = codec.assign](void* target, const BuildScope&) { assign(target, value.get()); },
                     false};
}

std::optional<FieldWriter> CompileRecord(const ValueCodec& codec, const json& j, CompileContext& ctx) {
  const TypeInfo* type = FindRegisteredType(ctx.Types(), codec.type);
  auto writers = CompileFields(*type, j, ctx);
  if (!writers) return std::nullopt;
  // One part that refers to objects makes the whole record scoped, and this spreads outwards
  // through enclosing records and lists.
  bool scoped = false;
  for (auto& w : *writers) scoped = scoped || w.writer.usesScope;
  // No part reads the scope here, so an empty BuildScope with null `nodes` is enough. A writer
  // that uses the scope but leaves usesScope false would dereference that null.
  if (!scoped)
    return Built(codec, [&](void* value) {
      for (auto& w : *writers) w.writer.write(value, BuildScope{});
    });
  return FieldWriter{[writers = std::move(*writers), reset = codec.reset](void* target, const BuildScope& scope) {
                       // Fields without a writer must end up at their defaults, not at whatever
                       // the target held before, so the reset has to come before the writes.
                       reset(target);
                       for (auto& w : writers) w.writer.write(target, scope);
                     },
                     true};
}

std::optional<FieldWriter> CompileList(const ValueCodec& codec, const json& j, CompileContext& ctx) {
  if (!j.is_array()) {
    ctx.Expected("an array", j);
    return std::nullopt;
  }
  std::vector<FieldWriter> items;
  items.reserve(j.size());
  bool ok = true, scoped = false;
  for (size_t i = 0; i < j.size(); ++i) {
    auto nested = ctx.Enter(i);
    // Both counters are sampled before the element so that only its own failures are compared. If
    // failures go from 2 to 3 and reference failures from 0 to 1, both differences are 1 and the
    // element is dropped. With a malformed number in the same element the differences are 2 and 1,
    // and the list fails.
    const int failures = ctx.Failures(), references = ctx.ReferenceFailures();
    auto item = CompileValue(*codec.element, j[i], ctx);
    // One unusable file a list refers to (a level among many) costs only its own element.
    const int failed = ctx.Failures() - failures;
    if (!item && failed > 0 && failed == ctx.ReferenceFailures() - references) {
      ctx.LeaveOutElement(failed);
      continue;
    }
    // A bad element does not stop the loop, so later elements still get their faults reported
    // before the list is refused.
    ok = ok && item.has_value();
    if (item) {
      scoped = scoped || item->usesScope;
      items.push_back(std::move(*item));
    }
  }
  if (!ok) return std::nullopt;
  // The size comes from the compiled parts, not from the JSON array, so a dropped element leaves
  // no gap: of three elements with the second dropped, the third lands at index 1. The lambda
  // holds the codec by reference, so the codec must outlive the returned writer.
  auto fill = [&codec](const std::vector<FieldWriter>& parts, void* list, const BuildScope& scope) {
    codec.resize(list, parts.size());
    for (size_t i = 0; i < parts.size(); ++i) parts[i].write(codec.item(list, i), scope);
  };
  if (!scoped) return Built(codec, [&](void* list) { fill(items, list, BuildScope{}); });
  return FieldWriter{[items = std::move(items), fill](void* target, const BuildScope& scope) { fill(items, target, scope); },
                     true};
}

std::optional<FieldWriter> CompileObjectRef(const ValueCodec& codec, const json& j, CompileContext& ctx) {
  if (j.is_null()) return Reset(codec);
  auto path = ReadString(j, ctx);
  if (!path) return std::nullopt;
  auto node = ctx.FindObject(*path);
  if (!node) return std::nullopt;
  // Object and transform references need only the node. A component reference also needs a
  // component the codec accepts, checked now so that the fault names the authored path.
  if (codec.kind == ValueKind::ComponentRef) {
    bool found = false;
    for (const TypeInfo* t : ctx.ComponentsOf(*node)) found = found || codec.accepts(*t);
    if (!found) {
      ctx.Fail("no " + DisplayName(ctx.Types(), codec.type) + " on \"" + *path + "\"");
      return std::nullopt;
    }
  }
  // Only the node index is stored, never an object. Index 3 becomes `scope.nodes[3]` of whichever
  // copy is being built, so each copy refers to its own objects; the entry can be null for a node
  // that was left out.
  return FieldWriter{[index = *node, set = codec.setObject](void* target, const BuildScope& scope) {
                       set(target, scope.nodes[index]);
                     },
                     true};
}

std::optional<FieldWriter> CompileAsset(const ValueCodec& codec, const json& j, CompileContext& ctx) {
  if (j.is_null()) return Reset(codec);
  auto path = ReadString(j, ctx);
  if (!path) return std::nullopt;
  // A codec with `load` fetches its own kind of shared file and supplies the reason for a failure;
  // the others go through the context's data assets. Either way the writer keeps a bare pointer,
  // so the loaded thing must outlive it.
  if (codec.load) {
    std::string why;
    const void* loaded = codec.load(*path, why);
    if (!loaded) {
      ctx.Fail("assets/" + *path + ": " + why);
      return std::nullopt;
    }
    return FieldWriter{[loaded, set = codec.setLoaded](void* target, const BuildScope&) { set(target, loaded); },
                       false};
  }
  Asset* asset = ctx.LoadAsset(*path);
  if (!asset) return std::nullopt;
  // The path alone does not determine the asset's type, so it is checked before `setAsset` may
  // treat the pointer as the field's type.
  if (!codec.holds(*asset)) {
    ctx.Fail("expected a " + DisplayName(ctx.Types(), codec.type) + " asset, " + "assets/" + asset->AssetPath() +
             " holds a " + DisplayName(ctx.Types(), typeid(*asset)));
    return std::nullopt;
  }
  return FieldWriter{[asset, set = codec.setAsset](void* target, const BuildScope&) { set(target, asset); }, false};
}

template <class V>
json SaveNumbers(const void* value) {
  // Reads `length()` floats starting at `x`, which relies on the vector's components lying next to
  // each other in memory.
  const V& v = *static_cast<const V*>(value);
  return SaveVec(&v.x, V::length());
}

}  // namespace

// Each Read function's result type must match the C++ type of fields with that kind, because
// FixedValue casts the target to it.
std::optional<FieldWriter> CompileValue(const ValueCodec& codec, const json& j, CompileContext& ctx) {
  switch (codec.kind) {
    case ValueKind::Bool: return Leaf(ReadBool(j, ctx));
    case ValueKind::Int: return Leaf(ReadInt(j, ctx));
    case ValueKind::Float: return Leaf(ReadFloat(j, ctx));
    case ValueKind::String: return Leaf(ReadString(j, ctx));
    case ValueKind::Vec2: return Leaf(ReadVec2(j, ctx));
    case ValueKind::Vec3: return Leaf(ReadVec3(j, ctx));
    case ValueKind::Vec4: return Leaf(ReadVec4(j, ctx));
    case ValueKind::Color: return Leaf(ReadColor(j, ctx));
    case ValueKind::Quat: return Leaf(ReadQuat(j, ctx));
    case ValueKind::Curve: return Leaf(ReadCurve(j, ctx));
    case ValueKind::Gradient: return Leaf(ReadGradient(j, ctx));
    case ValueKind::TemplateRef: return CompileTemplatePath(j, ctx);
    case ValueKind::Enum: {
      auto v = ReadEnum(j, *FindRegisteredType(ctx.Types(), codec.type), ctx);
      if (!v) return std::nullopt;
      return FieldWriter{[i = *v, set = codec.fromInt](void* target, const BuildScope&) { set(target, i); }, false};
    }
    case ValueKind::ObjectRef:
    case ValueKind::TransformRef:
    case ValueKind::ComponentRef: return CompileObjectRef(codec, j, ctx);
    case ValueKind::AssetRef: return CompileAsset(codec, j, ctx);
    case ValueKind::Record: return CompileRecord(codec, j, ctx);
    case ValueKind::List: return CompileList(codec, j, ctx);
  }
  return std::nullopt;
}

// `value` must point to the C++ type that the codec's kind stands for. There is no compile context
// here, so enums and records are looked up among the global types.
json SaveValue(const ValueCodec& codec, const void* value, const SaveContext& ctx) {
  switch (codec.kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(value);
    case ValueKind::Int: return *static_cast<const int*>(value);
    case ValueKind::Float: return SaveFloat(*static_cast<const float*>(value));
    case ValueKind::String: return *static_cast<const std::string*>(value);
    case ValueKind::Vec2: return SaveNumbers<vec2>(value);
    case ValueKind::Vec3: return SaveNumbers<vec3>(value);
    case ValueKind::Vec4: return SaveNumbers<vec4>(value);
    case ValueKind::Color: return SaveColor(*static_cast<const Color*>(value));
    case ValueKind::Quat: return SaveQuat(*static_cast<const quat*>(value));
    case ValueKind::Curve: return SaveCurve(*static_cast<const math::Curve*>(value));
    case ValueKind::Gradient: return SaveGradient(*static_cast<const math::Gradient*>(value));
    case ValueKind::TemplateRef: return SaveTemplatePath(*static_cast<const Prefab* const*>(value));
    case ValueKind::Enum: return SaveEnum(codec.toInt(value), *FindGlobalType(codec.type));
    case ValueKind::ObjectRef:
    case ValueKind::TransformRef:
    case ValueKind::ComponentRef: return SaveObjectPath(codec.transformOf(value), ctx);
    case ValueKind::AssetRef: {
      // Counterpart of `load` in CompileAsset. An empty path is saved as null, which compiles back
      // to a reset field.
      if (codec.pathOf) {
        const std::string path = codec.pathOf(value);
        return path.empty() ? json() : json(path);
      }
      const Asset* asset = codec.assetOf(value);
      return asset ? json(asset->AssetPath()) : json();
    }
    case ValueKind::Record: return SaveFields(*FindGlobalType(codec.type), value, ctx);
    case ValueKind::List: {
      json out = json::array();
      for (size_t i = 0; i < codec.size(value); ++i) out.push_back(SaveValue(*codec.element, codec.at(value, i), ctx));
      return out;
    }
  }
  return json();
}

}  // namespace engine::data
