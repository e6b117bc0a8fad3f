/*
 * Describes the authored file formats as JSON Schema documents. TypeSchema turns the field list of
 * one type into properties, while the template and scene schemas have a fixed outline and refer to
 * other schemas by bare file name, so the exported files have to stay together in one folder.
 * ExportSchemas writes them all and carries on after a failed write, so one bad file does not hold
 * back the rest.
 */
#include "engine/data/Schemas.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Values.h"

namespace engine::data {
namespace {

using nlohmann::json;

constexpr const char* Draft = "https://json-schema.org/draft/2020-12/schema";

json Placement() {
  json vec3 = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 3}, {"maxItems", 3}};
  // A copy, so that the description does not also appear on `position` and `scale`.
  json rotation = vec3;
  rotation["description"] = "Euler angles in degrees, applied z, then x, then y";
  return {{"active", {{"type", "boolean"}}},
          {"position", vec3},
          {"rotation", rotation},
          {"scale", {{"anyOf", {vec3, {{"type", "number"}}}}}}};
}

// An object of a template or scene file: a plain object or an instance of another template.
json ObjectTreeSchema(const Registry& registry) {
  json components = json::array();
  for (const TypeInfo* t : registry.Types())
    if (t->kind == TypeKind::Component) components.push_back({{"$ref", t->name + ".schema.json"}});
  const json componentList = {{"type", "array"}, {"items", {{"anyOf", components}}}};

  // The keys mirror the list that TreeCompiler::AddObject passes to CheckKeys; a key added to one
  // has to be added to the other.
  json plain = {{"type", "object"},
                {"required", {"name"}},
                {"additionalProperties", false},
                {"properties", Placement()}};
  plain["properties"]["name"] = {{"type", "string"}};
  plain["properties"]["components"] = componentList;
  // Refers back to the definition that holds it, so the schema sets no limit on depth, although
  // the loader stops at MaxNesting.
  plain["properties"]["children"] = {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}};

  // Mirrors the keys accepted by TreeCompiler::AddInstance. There is no `children` key, since an
  // instance takes its children from the template.
  json instance = {{"type", "object"},
                   {"required", {"template"}},
                   {"additionalProperties", false},
                   {"properties", Placement()}};
  instance["properties"]["template"] = {{"type", "string"}, {"description", "A template file relative to assets/"}};
  instance["properties"]["name"] = {{"type", "string"}, {"description", "Renames the instance's root"}};
  instance["properties"]["components"] = componentList;
  // Only the two levels of nesting are checked here; whether a path, a component or a field exists
  // is found out by the loader.
  instance["properties"]["overrides"] = {
      {"type", "object"},
      {"description", "Field values by object path inside the instance (\"\" or \".\" is its root), then by component type"},
      {"additionalProperties", {{"type", "object"}, {"additionalProperties", {{"type", "object"}}}}}};

  // Exactly one of the two forms can match: the plain one refuses `template` as an unlisted key,
  // and the instance one requires it.
  return {{"$schema", Draft},
          {"title", "Template"},
          {"$ref", "#/$defs/object"},
          {"$defs", {{"object", {{"oneOf", {plain, instance}}}}}}};
}

json SceneFileSchema() {
  return {{"$schema", Draft},
          {"title", "SceneFile"},
          {"description", "The scene's objects; every other key is a setting of the scene"},
          {"type", "object"},
          {"required", {"objects"}},
          {"properties", {{"objects", {{"type", "array"}, {"items", {{"$ref", "Template.schema.json"}}}}}}}};
}

bool Write(const std::filesystem::path& file, const json& schema) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << schema.dump(2) << '\n';
  // Closing flushes the buffer, so an error that shows up only then, such as a full disk, is still
  // seen by the test below.
  out.close();
  if (out) return true;
  Log::Error("cannot write " + file.string());
  return false;
}

}  // namespace

json TypeSchema(const TypeInfo& type) {
  json properties = json::object();
  json required = json::array();
  // The fixed value of `type` lets the `anyOf` of a component list tell the components apart.
  // Records go without it, because the field holding one already settles its type.
  if (type.kind == TypeKind::Component || type.kind == TypeKind::Asset) {
    properties["type"] = {{"const", type.name}};
    required.push_back("type");
  }
  if (type.kind == TypeKind::Component) properties["enabled"] = {{"type", "boolean"}};
  for (const FieldInfo& field : type.fields) {
    json schema = ValueSchema(*field.codec, field.valueType);
    if (!field.options.heading.empty()) schema["title"] = field.options.heading;
    if (!field.options.help.empty()) schema["description"] = field.options.help;
    // For a list the limits count elements: a min of 1 becomes `minItems`, where for a number it
    // would become `minimum`.
    const bool list = field.kind == ValueKind::List;
    if (field.options.min) schema[list ? "minItems" : "minimum"] = *field.options.min;
    if (field.options.max) schema[list ? "maxItems" : "maximum"] = *field.options.max;
    properties[field.name] = std::move(schema);
    if (field.options.required) required.push_back(field.name);
  }
  json out = {{"$schema", Draft},
              {"title", type.name},
              {"type", "object"},
              {"properties", std::move(properties)},
              {"additionalProperties", false}};
  if (!required.empty()) out["required"] = std::move(required);
  return out;
}

bool ExportSchemas(const Registry& registry, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A folder that already exists is not an error, so exporting again into the same place works.
  if (ec) {
    Log::Error("cannot create " + dir.string() + ": " + ec.message());
    return false;
  }
  bool ok = true;
  // The call to Write stands before `&& ok`, so an earlier failure cannot short-circuit it.
  for (const TypeInfo* t : registry.Types())
    if (t->kind != TypeKind::Enum) ok = Write(dir / (t->name + ".schema.json"), TypeSchema(*t)) && ok;
  ok = Write(dir / "Template.schema.json", ObjectTreeSchema(registry)) && ok;
  return Write(dir / "SceneFile.schema.json", SceneFileSchema()) && ok;
}

}  // namespace engine::data
