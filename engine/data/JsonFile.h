#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::data {

struct JsonFile {
  bool found = false;                  // the file could be read
  std::optional<nlohmann::json> json;  // empty when it is not well-formed JSON (logged)
};

// The largest data file read: the game's own are a few KB.
constexpr std::uintmax_t MaxJsonFileBytes = 16u << 20;

// Reads and parses a file; malformed JSON is logged with its line and column under `displayName`,
// as are values nested too deep (see JsonText) and a file larger than MaxJsonFileBytes.
JsonFile ReadJsonFile(const std::filesystem::path& file, const std::string& displayName);
// Parses text held in memory the same way; nullopt (logged) when it is not well-formed JSON.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& displayName);

}  // namespace engine::data
