/*
 * Turns the JSON object of a registered type into writers for its fields, and live objects back
 * into JSON. On the way in, each value passes through its codec, then the field's own check, then
 * its bounds, and is kept with its field's index only if all three accept it. On the way out, the
 * field's read hands the value to a callback that saves it with the same codec. Faults go to the
 * CompileContext, whose count decides whether CompileFields gives a result.
 */
#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Values.h"
#include "engine/data/SaveFields.h"

namespace engine::data {
namespace {

// Whether an authored number, or the length of an authored list, lies within the field's
// bounds; logged when not.
bool InRange(const FieldInfo& field, const nlohmann::json& value, CompileContext& ctx) {
  const std::optional<double>& min = field.options.min;
  const std::optional<double>& max = field.options.max;
  const bool isLength = field.kind == ValueKind::List;
  // Bounds apply to a number or to the length of a list field. Other values pass here, including
  // the array of a field that is not a list.
  if ((!min && !max) || !(isLength ? value.is_array() : value.is_number())) return true;
  const double v = isLength ? static_cast<double>(value.size()) : value.get<double>();
  if ((!min || v >= *min) && (!max || v <= *max)) return true;
  // Whole numbers print without a fraction, 5.0 as "5" but 0.5 as "0.5". The 1e15 limit keeps the
  // cast within the range of long long.
  auto text = [](double d) {
    return d == std::trunc(d) && std::abs(d) < 1e15 ? std::to_string(static_cast<long long>(d)) : nlohmann::json(d).dump();
  };
  const std::string bounds = min && max ? "from " + text(*min) + " to " + text(*max)
                             : min      ? text(*min) + " or more"
                                        : text(*max) + " or less";
  ctx.Fail(isLength ? "the list holds " + text(v) + " elements, expected " + bounds
                    : text(v) + " is out of range: " + bounds);
  return false;
}

// The writer of a field's authored value, refused when the field's own check finds it wrong.
std::optional<FieldWriter> CompileField(const FieldInfo& field, const nlohmann::json& value, CompileContext& ctx) {
  auto compiled = CompileValue(*field.codec, value, ctx);
  if (!compiled) return std::nullopt;
  // A value that refers to objects is only known per copy; the checked ones are plain.
  if (field.check && !compiled->usesScope) {
    if (const std::string why = field.check(*compiled); !why.empty()) {
      ctx.Fail(why);
      return std::nullopt;
    }
  }
  return field.bind(std::move(*compiled));
}

}  // namespace

std::vector<FieldValue> CompileEachField(const TypeInfo& type, const nlohmann::json& object, CompileContext& ctx,
                                         std::initializer_list<std::string_view> skip, FieldSet set) {
  std::vector<FieldValue> out;
  if (!object.is_object()) {
    ctx.Expected("an object of " + type.name + " fields", object);
    return out;
  }
  // Unknown keys are reported first, since the loop below looks up registered names only and would
  // pass over a misspelt one in silence.
  for (const auto& [key, value] : object.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end() || type.FindField(key)) continue;
    auto nested = ctx.Enter(key);
    ctx.Fail(type.name + " has no field \"" + key + "\"");
  }
  for (size_t i = 0; i < type.fields.size(); ++i) {
    const FieldInfo& field = type.fields[i];
    auto nested = ctx.Enter(field.name);
    auto value = object.find(field.name);
    if (value == object.end()) {
      if (field.options.required && set == FieldSet::Whole) ctx.Fail("missing required value");
      continue;
    }
    // The range is checked only once a writer exists, so a value that failed to compile is not
    // reported a second time. A value out of range is dropped here, and the other fields are still
    // compiled.
    if (auto writer = CompileField(field, *value, ctx); writer && InRange(field, *value, ctx))
      out.push_back({static_cast<int>(i), std::move(*writer)});
  }
  return out;
}

std::optional<std::vector<FieldValue>> CompileFields(const TypeInfo& type, const nlohmann::json& object,
                                                      CompileContext& ctx,
                                                      std::initializer_list<std::string_view> skip) {
  // Compares with the count at entry, not with zero, because the context may already hold faults
  // from elsewhere in the file: 2 before and 2 after is a success.
  const int before = ctx.Failures();
  auto fields = CompileEachField(type, object, ctx, skip);
  if (ctx.Failures() != before) return std::nullopt;
  return fields;
}

nlohmann::json SaveFields(const TypeInfo& type, const void* self, const SaveContext& ctx) {
  // Starts as an object so that a type without fields saves as {} and not as null.
  nlohmann::json out = nlohmann::json::object();
  for (const FieldInfo& field : type.fields)
    field.read(self, [&](const void* value) { out[field.name] = SaveValue(*field.codec, value, ctx); });
  return out;
}

nlohmann::json SaveComponentFields(const TypeInfo& type, const Component& component, const Transform* root) {
  return SaveFields(type, type.componentSelfConst(component), SaveContext{root});
}

std::string SaveComponentText(const TypeInfo& type, const Component& component, const Transform* root) {
  return SaveComponentFields(type, component, root).dump();
}

std::string SaveFieldText(const FieldInfo& field, const void* self, const SaveContext& ctx) {
  std::string text;
  field.read(self, [&](const void* value) { text = SaveValue(*field.codec, value, ctx).dump(); });
  return text;
}

}  // namespace engine::data
