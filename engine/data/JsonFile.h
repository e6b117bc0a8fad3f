#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::data {

struct JsonFile {
  bool found = false;                  // the file could be read
  std::optional<nlohmann::json> json;  // empty when it is not well-formed JSON (logged)
};

// Reads and parses a file; malformed JSON is logged with its line and column under `displayName`.
JsonFile ReadJsonFile(const std::filesystem::path& file, const std::string& displayName);

}  // namespace engine::data
