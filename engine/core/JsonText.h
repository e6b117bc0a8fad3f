#pragma once
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Every JSON read and message goes through these two, so that no file, however it is made,
// can exhaust the stack or the memory: the library's readers and writers recurse once per
// level, and a message quoting a value quotes only its start.
struct JsonText {
  static constexpr int MaxDepth = 256;  // arrays and objects inside one another

  // Parses `text`. Throws nlohmann::json::exception for malformed text (with its position)
  // and engine::Error for values nested deeper than MaxDepth.
  static nlohmann::json Parse(std::string_view text);
  // What was wrong with a text Parse refused, for a message after the file's name: " at line 3,
  // column 5: ..." or ": number overflow parsing '1e400'"; cut to a line's length.
  static std::string Describe(const std::exception& parseFailure);

  // The compact JSON text of `value`, cut to at most `limit` characters ending in "..." when
  // longer. Only that much is ever written, whatever the size or depth of the value.
  static std::string Excerpt(const nlohmann::json& value, size_t limit);
  // Excerpt of a number, for the files that check a value without reading JSON themselves.
  static std::string NumberExcerpt(double value, size_t limit);
};

}  // namespace engine
