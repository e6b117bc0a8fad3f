#pragma once
// Reading, writing back and describing the leaf values of fields. The typed codecs build on these.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/data/CompileContext.h"
#include "engine/data/TypeInfo.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

namespace engine::data {

// Each logs a fault at the current value of `ctx` and returns nullopt when the value is wrong.
std::optional<bool> ReadBool(const nlohmann::json& j, CompileContext& ctx);
std::optional<int> ReadInt(const nlohmann::json& j, CompileContext& ctx);
std::optional<float> ReadFloat(const nlohmann::json& j, CompileContext& ctx);
std::optional<std::string> ReadString(const nlohmann::json& j, CompileContext& ctx);
std::optional<vec2> ReadVec2(const nlohmann::json& j, CompileContext& ctx);
std::optional<vec3> ReadVec3(const nlohmann::json& j, CompileContext& ctx);
std::optional<vec4> ReadVec4(const nlohmann::json& j, CompileContext& ctx);
std::optional<Color> ReadColor(const nlohmann::json& j, CompileContext& ctx);
std::optional<quat> ReadQuat(const nlohmann::json& j, CompileContext& ctx);
std::optional<math::Curve> ReadCurve(const nlohmann::json& j, CompileContext& ctx);
std::optional<math::Gradient> ReadGradient(const nlohmann::json& j, CompileContext& ctx);
std::optional<int> ReadEnum(const nlohmann::json& j, const TypeInfo& type, CompileContext& ctx);

nlohmann::json SaveFloat(float v);
nlohmann::json SaveVec(const float* v, int n);
nlohmann::json SaveColor(Color c);
nlohmann::json SaveQuat(quat q);
nlohmann::json SaveCurve(const math::Curve& c);
nlohmann::json SaveGradient(const math::Gradient& g);
nlohmann::json SaveEnum(int value, const TypeInfo& type);
// The path of an object as the file holding it would author it; null when there is none.
nlohmann::json SaveObjectPath(const Transform* object, const SaveContext& ctx);

// The JSON Schema of a value of the codec's type, without title and description; `valueType`
// is the registered enum or record it holds, if any.
nlohmann::json ValueSchema(const ValueCodec& codec, const TypeInfo* valueType);

// A value of the codec's type compiled from its authored JSON; nullopt (logged) when it is wrong.
std::optional<FieldWriter> CompileValue(const ValueCodec& codec, const nlohmann::json& j, CompileContext& ctx);
// The authored JSON of a value of the codec's type.
nlohmann::json SaveValue(const ValueCodec& codec, const void* value, const SaveContext& ctx);
// Template fields: the path of the template, null when it has none.
std::optional<FieldWriter> CompileTemplatePath(const nlohmann::json& j, CompileContext& ctx);
nlohmann::json SaveTemplatePath(const Prefab* prefab);

}  // namespace engine::data
