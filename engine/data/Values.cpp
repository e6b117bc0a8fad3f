/*
 * Reads and writes the plain values of data files and describes their accepted JSON as schemas.
 * Each Read function checks the shape, reports a fault to the context and returns nullopt, or
 * returns the finished value; it neither clamps nor substitutes. The Save functions pick the
 * shortest form that their reader accepts, such as a hex colour or a curve key without tangents.
 * Reader, writer and schema of a kind describe one format, so a change to one usually needs the
 * other two changed with it.
 */
#include "engine/data/Values.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/FloatText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/data/CompileContext.h"

namespace engine::data {
namespace {

using nlohmann::json;

constexpr const char* ColourFormats = R"(a colour: [r, g, b], [r, g, b, a] or "#RRGGBB", "#RRGGBBAA")";

// A JSON number as a float; nullopt for anything else, and for a number beyond a float's range,
// whose conversion would be undefined.
std::optional<float> FloatOf(const json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Written as a negated `<=` so that NaN, for which every comparison is false, is refused along
  // with values that are too large.
  if (!(std::abs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(v);
}

void OutOfRange(const json& j, std::string_view range, CompileContext& ctx) {
  ctx.Fail(JsonText::Excerpt(j, 60) + " is out of range: " + std::string(range));
}

// Floats of a fixed-size array of numbers; nullopt (logged) otherwise.
template <int N>
std::optional<std::array<float, N>> ReadNumbers(const json& j, CompileContext& ctx, std::string_view what) {
  // The shape is checked as a whole first, so a wrong length or a non-number gives one message
  // describing the entire array. After that ReadFloat can fail only on range, and that fault is
  // reported under the element's index.
  bool ok = j.is_array() && j.size() == N;
  for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
  if (!ok) {
    ctx.Expected(what, j);
    return std::nullopt;
  }
  std::array<float, N> out{};
  for (size_t i = 0; i < static_cast<size_t>(N); ++i) {
    auto at = ctx.Enter(i);
    const auto v = ReadFloat(j[i], ctx);
    if (!v) return std::nullopt;
    out[i] = *v;
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The two allowed lengths guarantee that `s[i + 1]` exists for each pair. "#FF8000" gives 255, 128
// and 0, so 1, about 0.502 and 0, and alpha keeps its initial 1.
std::optional<Color> ParseHexColour(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(c[0], c[1], c[2], c[3]);
}

// Each element goes through SaveFloat, so arrays get the same short decimals as single numbers.
json Numbers(const float* v, int n) {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back(SaveFloat(v[i]));
  return out;
}

json NumberArraySchema(int minItems, int maxItems) {
  return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", minItems}, {"maxItems", maxItems}};
}

json ColourSchema() {
  return {{"anyOf",
           {NumberArraySchema(3, 4), {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}}}};
}

// `type` is read only for enums and records and must not be null for those.
json LeafSchema(ValueKind kind, const TypeInfo* type) {
  switch (kind) {
    case ValueKind::Bool: return {{"type", "boolean"}};
    case ValueKind::Int: return {{"type", "integer"}, {"minimum", INT_MIN}, {"maximum", INT_MAX}};
    case ValueKind::Float: return {{"type", "number"}};
    case ValueKind::String: return {{"type", "string"}};
    case ValueKind::Enum: {
      json names = json::array(), values = json::array();
      for (auto& [n, v] : type->enumValues) {
        names.push_back(n);
        values.push_back(v);
      }
      // Accepts a registered name or its integer, the two forms ReadEnum takes.
      return {{"anyOf", {{{"enum", names}}, {{"enum", values}}}}};
    }
    case ValueKind::Vec2: return NumberArraySchema(2, 2);
    case ValueKind::Vec3:
    // A quaternion is authored as three Euler angles, so it shares the schema of a vec3 and not
    // that of a vec4.
    case ValueKind::Quat: return NumberArraySchema(3, 3);
    case ValueKind::Vec4: return NumberArraySchema(4, 4);
    case ValueKind::Color: return ColourSchema();
    case ValueKind::ObjectRef:
    case ValueKind::TransformRef:
    case ValueKind::ComponentRef:
    case ValueKind::AssetRef:
    case ValueKind::TemplateRef: return {{"type", {"string", "null"}}};
    case ValueKind::Curve:
      return {{"type", "array"}, {"items", {{"anyOf", {NumberArraySchema(2, 2), NumberArraySchema(4, 4)}}}}};
    case ValueKind::Gradient:
      // `prefixItems` types the time and the colour by position; `minItems` and `items: false`
      // together fix the key at exactly two entries.
      return {{"type", "array"},
              {"items",
               {{"type", "array"}, {"prefixItems", {{{"type", "number"}}, ColourSchema()}}, {"minItems", 2},
                {"items", false}}}};
    case ValueKind::Record: return {{"$ref", type->name + ".schema.json"}};
    // ValueSchema unwraps lists before calling this, so a list does not normally get here; the
    // empty object below would accept any JSON.
    case ValueKind::List: break;
  }
  return json::object();
}

}  // namespace

std::optional<bool> ReadBool(const json& j, CompileContext& ctx) {
  if (j.is_boolean()) return j.get<bool>();
  ctx.Expected("true or false", j);
  return std::nullopt;
}

std::optional<int> ReadInt(const json& j, CompileContext& ctx) {
  // The library counts unsigned numbers as integers too, so they are tested first: a value above
  // the signed 64-bit range would change when read as `int64_t`. In each branch a number that does
  // not fit falls through to the range fault at the end, as 3000000000 does.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(j.get<std::uint64_t>());
  } else if (j.is_number_integer()) {
    const std::int64_t v = j.get<std::int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  } else if (j.is_number_float()) {
    // Whole numbers written with a decimal point are accepted: 5.0 gives 5, while 5.5 is reported
    // as not an integer. The range is checked before the cast, which would otherwise be undefined.
    const double v = j.get<double>();
    if (v != std::trunc(v)) {
      ctx.Expected("an integer", j);
      return std::nullopt;
    }
    if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  } else {
    ctx.Expected("an integer", j);
    return std::nullopt;
  }
  OutOfRange(j, "a 32-bit integer lies within -2147483648 and 2147483647", ctx);
  return std::nullopt;
}

std::optional<float> ReadFloat(const json& j, CompileContext& ctx) {
  // FloatOf does not say why it refused, so the lines below tell a number out of range from
  // something that is no number.
  if (auto v = FloatOf(j)) return v;
  if (j.is_number())
    OutOfRange(j, "a number here lies within -3.4e+38 and 3.4e+38", ctx);
  else
    ctx.Expected("a number", j);
  return std::nullopt;
}

std::optional<std::string> ReadString(const json& j, CompileContext& ctx) {
  if (j.is_string()) return j.get<std::string>();
  ctx.Expected("a string", j);
  return std::nullopt;
}

std::optional<vec2> ReadVec2(const json& j, CompileContext& ctx) {
  auto v = ReadNumbers<2>(j, ctx, "an array of 2 numbers");
  if (!v) return std::nullopt;
  return vec2((*v)[0], (*v)[1]);
}

std::optional<vec3> ReadVec3(const json& j, CompileContext& ctx) {
  auto v = ReadNumbers<3>(j, ctx, "an array of 3 numbers");
  if (!v) return std::nullopt;
  return vec3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<vec4> ReadVec4(const json& j, CompileContext& ctx) {
  auto v = ReadNumbers<4>(j, ctx, "an array of 4 numbers");
  if (!v) return std::nullopt;
  return vec4((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

// A malformed string, a wrong length and an unusable component all end at the one message that
// lists the accepted forms. Three components leave alpha at 1, and components above 1 are kept as
// they are.
std::optional<Color> ReadColor(const json& j, CompileContext& ctx) {
  if (j.is_string()) {
    if (auto c = ParseHexColour(j.get<std::string>())) return c;
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    bool ok = true;
    for (size_t i = 0; i < j.size() && ok; ++i) {
      const auto v = FloatOf(j[i]);
      ok = v.has_value();
      if (ok) c[i] = *v;
    }
    if (ok) return Color(c[0], c[1], c[2], c[3]);
  }
  ctx.Expected(ColourFormats, j);
  return std::nullopt;
}

std::optional<quat> ReadQuat(const json& j, CompileContext& ctx) {
  auto v = ReadNumbers<3>(j, ctx, "Euler angles [x, y, z] in degrees");
  if (!v) return std::nullopt;
  return math::EulerToQuat(vec3((*v)[0], (*v)[1], (*v)[2]));
}

std::optional<math::Curve> ReadCurve(const json& j, CompileContext& ctx) {
  if (!j.is_array()) {
    ctx.Expected("an array of curve keys", j);
    return std::nullopt;
  }
  // Keys are handed to the curve in file order, and the first bad one ends the read. FloatOf is
  // used instead of ReadFloat so that any bad number is reported as a fault of the whole key.
  std::vector<math::CurveKey> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    auto nested = ctx.Enter(i);
    const json& k = j[i];
    std::array<float, 4> v{};
    bool ok = k.is_array() && (k.size() == 2 || k.size() == 4);
    for (size_t n = 0; ok && n < k.size(); ++n) {
      const auto number = FloatOf(k[n]);
      ok = number.has_value();
      if (ok) v[n] = *number;
    }
    if (!ok) {
      ctx.Expected("a curve key [time, value] or [time, value, inTangent, outTangent]", k);
      return std::nullopt;
    }
    math::CurveKey key{v[0], v[1]};
    // A two-number key leaves both tangents at the defaults of CurveKey.
    if (k.size() == 4) {
      key.inTangent = v[2];
      key.outTangent = v[3];
    }
    keys.push_back(key);
  }
  return math::Curve(std::move(keys));
}

std::optional<math::Gradient> ReadGradient(const json& j, CompileContext& ctx) {
  if (!j.is_array()) {
    ctx.Expected("an array of gradient keys", j);
    return std::nullopt;
  }
  std::vector<math::GradientKey> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    auto nested = ctx.Enter(i);
    const json& k = j[i];
    // The shape test comes first, so `k[0]` is read only from a two-element array; a wrong shape
    // and an unusable time share one message.
    const auto time = k.is_array() && k.size() == 2 ? FloatOf(k[0]) : std::nullopt;
    if (!time) {
      ctx.Expected("a gradient key [time, colour]", k);
      return std::nullopt;
    }
    // The colour is entry 1 of its key, so a fault inside it is reported there and not at the key.
    auto inner = ctx.Enter(1);
    auto colour = ReadColor(k[1], ctx);
    if (!colour) return std::nullopt;
    keys.push_back({*time, *colour});
  }
  return math::Gradient(std::move(keys));
}

// A number counts only if it equals a registered value, and 1.0 is refused because it is stored as
// a float. Anything that matches nothing gets a message listing the registered names.
std::optional<int> ReadEnum(const json& j, const TypeInfo& type, CompileContext& ctx) {
  if (j.is_string()) {
    if (auto v = type.EnumValue(j.get<std::string>())) return v;
  } else if (j.is_number_integer()) {
    for (auto& [n, v] : type.enumValues)
      if (j == v) return v;
  }
  std::string names;
  for (auto& [n, v] : type.enumValues) names += (names.empty() ? "" : ", ") + n;
  ctx.Expected("one of " + names, j);
  return std::nullopt;
}

// Widening the float directly would put 0.10000000149011612 in the file for 0.1f. Parsing its
// shortest text gives the double that prints as 0.1.
json SaveFloat(float v) {
  // The shortest text that reads back as the same float, so 0.1f is written 0.1.
  return std::strtod(ShortestFloatText(v).c_str(), nullptr);
}

json SaveVec(const float* v, int n) { return Numbers(v, n); }

json SaveColor(Color c) {
  const float parts[4] = {c.r, c.g, c.b, c.a};
  // An alpha of exactly 1 is left out, since ReadColor fills it in again.
  const int count = c.a == 1 ? 3 : 4;
  std::string hex = "#";
  for (int i = 0; i < count; ++i) {
    // Hex is used only if every component is a whole number of 255ths. Red 1 gives 255 and "FF",
    // but 0.5 gives 127.5, so the whole colour is saved as numbers; values below 0 or above 1 take
    // that way too.
    const float scaled = parts[i] * 255.0f;
    const float byte = std::round(scaled);
    if (byte != scaled || byte < 0 || byte > 255) return Numbers(parts, count);  // no exact hex form
    const char* digits = "0123456789ABCDEF";
    // High digit first: 200 is 12 * 16 + 8 and becomes "C8".
    hex += digits[static_cast<int>(byte) / 16];
    hex += digits[static_cast<int>(byte) % 16];
  }
  return hex;
}

// Saves the three Euler angles that ReadQuat expects; the same rotation may come back as different
// angles from those authored.
json SaveQuat(quat q) {
  const vec3 e = math::QuatToEuler(q);
  return Numbers(&e.x, 3);
}

json SaveCurve(const math::Curve& c) {
  json out = json::array();
  for (auto& k : c.Keys()) {
    const float flat[2] = {k.time, k.value};
    const float full[4] = {k.time, k.value, k.inTangent, k.outTangent};
    // The short form is used only when both tangents are zero; one nonzero tangent needs all four
    // numbers.
    out.push_back(k.inTangent == 0 && k.outTangent == 0 ? Numbers(flat, 2) : Numbers(full, 4));
  }
  return out;
}

json SaveGradient(const math::Gradient& g) {
  json out = json::array();
  for (auto& k : g.Keys()) out.push_back({SaveFloat(k.time), SaveColor(k.color)});
  return out;
}

// A value without a registered name is saved as its plain integer. If names share a value, the
// first registered one is written.
json SaveEnum(int value, const TypeInfo& type) {
  if (const std::string* name = type.EnumName(value)) return *name;
  return value;
}

json SaveObjectPath(const Transform* object, const SaveContext& ctx) {
  if (!object) return nullptr;
  if (!ctx.root) return object->Path();
  if (object == ctx.root) return ".";
  if (!object->IsChildOf(*ctx.root)) return nullptr;  // outside the copy: a file cannot say it
  std::string path;
  // Climbs from the object to the root, putting each name in front: "Hand" first, then "Arm/Hand".
  // The root's own name is left out, and the IsChildOf test above keeps the climb from running
  // past the top into a null parent.
  for (const Transform* t = object; t != ctx.root; t = t->Parent())
    path = t->GetGameObject().Name() + (path.empty() ? "" : "/" + path);
  return path;
}

json ValueSchema(const ValueCodec& codec, const TypeInfo* valueType) {
  // `valueType` describes the innermost element, so it is passed down unchanged through nested
  // lists.
  if (codec.kind == ValueKind::List) return {{"type", "array"}, {"items", ValueSchema(*codec.element, valueType)}};
  return LeafSchema(codec.kind, valueType);
}

}  // namespace engine::data
