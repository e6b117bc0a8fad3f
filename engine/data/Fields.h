#pragma once
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/CompileContext.h"
#include "engine/data/TypeInfo.h"

namespace engine::data {

// Whether the values are all of an object, or changes to values given elsewhere (an override),
// where a required field may be absent.
enum class FieldSet { Whole, Changes };

// Compiles the fields of `type` held in `object`, in registration order, logging every wrong,
// unknown or missing required value; the fields that compiled are returned. Keys in `skip`
// belong to the caller.
std::vector<FieldValue> CompileEachField(const TypeInfo& type, const nlohmann::json& object, CompileContext& ctx,
                                         std::initializer_list<std::string_view> skip,
                                         FieldSet set = FieldSet::Whole);
// The same, all or nothing: nullopt (logged) when any field is wrong.
std::optional<std::vector<FieldValue>> CompileFields(const TypeInfo& type, const nlohmann::json& object,
                                                      CompileContext& ctx,
                                                      std::initializer_list<std::string_view> skip = {});
// The authored fields of an object of `type`.
nlohmann::json SaveFields(const TypeInfo& type, const void* self, const SaveContext& ctx);
// The authored fields of a live component; see SaveComponentText.
nlohmann::json SaveComponentFields(const TypeInfo& type, const Component& component, const Transform* root = nullptr);

}  // namespace engine::data
