#include "engine/data/JsonFile.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::data {

JsonFile ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    return {true, nlohmann::json::parse(text)};
  } catch (const nlohmann::json::exception& e) {
    // nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 5: ..."; keep
    // the part from the position on. A number too large for a double is an out_of_range error
    // with no position: "[json.exception.out_of_range.406] number overflow parsing '1e400'".
    const std::string what = e.what();
    const size_t at = what.find("at line"), bracket = what.find("] ");
    const std::string detail = at != std::string::npos        ? " " + what.substr(at)
                               : bracket != std::string::npos ? ": " + what.substr(bracket + 2)
                                                              : ": " + what;
    Log::Error(displayName + ": malformed JSON" + detail);
    return {true, std::nullopt};
  }
}

}  // namespace engine::data
