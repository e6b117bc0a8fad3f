/*
 * Reads a JSON file into memory and parses it, turning parse exceptions into a logged fault and an
 * empty optional.
 */
#include "engine/data/JsonFile.h"

#include <fstream>
#include <iterator>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine::data {

JsonFile ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
  std::error_code ec;
  // An empty result means there is no file to read and logs nothing; true without JSON means the
  // file is there but its fault is already logged.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return {};
  // Checked before reading, so an oversized file is never loaded into memory.
  if (size > MaxJsonFileBytes) {
    Log::Error(displayName + ": the file holds " + std::to_string(size) + " bytes, more than the " +
               std::to_string(MaxJsonFileBytes) + " a data file may hold");
    return {true, std::nullopt};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return {true, ParseJsonText(text, displayName)};
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, const std::string& displayName) {
  try {
    return JsonText::Parse(text);
  } catch (const std::exception& e) {
    Log::Error(displayName + ": malformed JSON" + JsonText::Describe(e));
  }
  return std::nullopt;
}

}  // namespace engine::data
