#pragma once
// A parsed JSON value for the tests that read the game's output or edit a copy of its assets.
// The JSON library stays behind this class, compiled once for every test program. Paths are
// JSON Pointers ("/objects/0/name"; "" is the value itself); reading a path that is absent or
// holds another kind of value throws, so a test reading it fails.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class Json {
 public:
  Json();  // null
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Parse(std::string_view text);  // throws on malformed text
  static Json ParseOrNull(std::string_view text);  // null on malformed text
  static Json Read(const std::filesystem::path& file);  // throws on a missing or malformed file
  static Json Array(const std::vector<Json>& items);

  Json At(std::string_view path) const;
  bool Has(std::string_view path) const;
  bool IsObject(std::string_view path = "") const;  // false where absent
  bool IsArray(std::string_view path = "") const;
  bool IsNumber(std::string_view path = "") const;
  bool IsInteger(std::string_view path = "") const;
  double Number(std::string_view path = "") const;
  int Int(std::string_view path = "") const;
  std::string Text(std::string_view path = "") const;
  bool Flag(std::string_view path = "") const;
  // Like Int, Text and Flag where the path is there, `fallback` where it is not.
  int IntOr(std::string_view path, int fallback) const;
  std::string TextOr(std::string_view path, std::string fallback) const;
  bool FlagOr(std::string_view path, bool fallback) const;
  std::size_t Size(std::string_view path = "") const;
  std::vector<Json> Items(std::string_view path = "") const;  // an array's elements

  void Set(std::string_view path, const Json& value);
  std::string Dump(int indent = -1) const;
  bool operator==(const Json& other) const;

 private:
  struct Value;
  explicit Json(std::unique_ptr<Value> value);
  std::unique_ptr<Value> value_;
};

// Every line of `text` that starts with '{', parsed.
std::vector<Json> JsonLines(const std::string& text);

}  // namespace testing_support
