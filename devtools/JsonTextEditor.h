#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devtools {

// Changes values in the text of a JSON file without rewriting the rest of it, so an authored
// file keeps its layout and a tool's change reads as a small diff. New values are written with
// two-space indents and short arrays and objects on one line.
class JsonTextEditor {
 public:
  // Throws engine::Error (naming `fileName`) when the text is not JSON.
  JsonTextEditor(std::string text, std::string fileName);

  const std::string& Text() const { return text_; }
  const nlohmann::json& Json() const { return json_; }
  bool Changed() const { return changed_; }

  // Sets the value at the path of object keys and array indices, adding the missing object
  // members on the way. Throws engine::Error when the path runs through something other than
  // an object or an existing array element.
  void Set(const std::vector<std::string>& path, const nlohmann::json& value);

 private:
  std::string text_;
  std::string fileName_;
  nlohmann::json json_;
  bool changed_ = false;
};

// The value as one line: `{"a": 1, "b": [0, 1]}`.
std::string CompactJson(const nlohmann::json& value);

}  // namespace devtools
