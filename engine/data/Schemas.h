#pragma once
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/TypeInfo.h"

namespace engine::data {

class Registry;

// The JSON Schema (draft 2020-12) of a component, asset or record type.
nlohmann::json TypeSchema(const TypeInfo& type);
// Writes <TypeName>.schema.json for every component, asset and record type, plus
// Template.schema.json (an object tree) and SceneFile.schema.json; false, after logging, when
// a file cannot be written.
bool ExportSchemas(const Registry& registry, const std::filesystem::path& dir);

}  // namespace engine::data
