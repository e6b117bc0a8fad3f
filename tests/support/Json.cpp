/*
 * Implements the tests' JSON value on top of nlohmann::json, which stays out of the header. Each
 * Json owns a whole document of its own: reading a part, listing items or building an array
 * copies, so editing one value never changes another. Paths go through Pointer, and the readers
 * use at(), which throws on an absent path instead of creating it.
 */
#include "tests/support/Json.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace testing_support {

struct Json::Value {
  nlohmann::json json;
};

namespace {

// A non-empty path must start with '/'; "name" without it throws, even from Has.
nlohmann::json::json_pointer Pointer(std::string_view path) { return nlohmann::json::json_pointer(std::string(path)); }

}  // namespace

Json::Json() : value_(std::make_unique<Value>()) {}
Json::Json(std::unique_ptr<Value> value) : value_(std::move(value)) {}
Json::Json(const Json& other) : value_(std::make_unique<Value>(*other.value_)) {}
// The source is left holding null rather than an empty pointer, because every method dereferences
// value_ unchecked.
Json::Json(Json&& other) noexcept : value_(std::exchange(other.value_, std::make_unique<Value>())) {}
// The parameter is already a copy or a moved value, so a swap is enough and self-assignment works.
Json& Json::operator=(Json other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}
// Defined here because unique_ptr needs the complete Value to delete it.
Json::~Json() = default;

Json Json::Parse(std::string_view text) { return Json(std::make_unique<Value>(Value{nlohmann::json::parse(text)})); }

// With exceptions off, the parser returns a discarded value, turned into null here; malformed text
// and a literal null therefore look the same.
Json Json::ParseOrNull(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) json = nullptr;
  return Json(std::make_unique<Value>(Value{std::move(json)}));
}

Json Json::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Checked first so a missing file is reported by name rather than as a parse error.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return Json(std::make_unique<Value>(Value{nlohmann::json::parse(in)}));
}

Json Json::Array(const std::vector<Json>& items) {
  auto array = nlohmann::json::array();
  for (const Json& item : items) array.push_back(item.value_->json);
  return Json(std::make_unique<Value>(Value{std::move(array)}));
}

Json Json::At(std::string_view path) const { return Json(std::make_unique<Value>(Value{value_->json.at(Pointer(path))})); }
bool Json::Has(std::string_view path) const { return value_->json.contains(Pointer(path)); }
bool Json::IsObject(std::string_view path) const { return Has(path) && value_->json.at(Pointer(path)).is_object(); }
bool Json::IsArray(std::string_view path) const { return Has(path) && value_->json.at(Pointer(path)).is_array(); }
bool Json::IsNumber(std::string_view path) const { return Has(path) && value_->json.at(Pointer(path)).is_number(); }
// Goes by how the number is written: 3 is an integer, 3.0 is not.
bool Json::IsInteger(std::string_view path) const {
  return Has(path) && value_->json.at(Pointer(path)).is_number_integer();
}
double Json::Number(std::string_view path) const { return value_->json.at(Pointer(path)).get<double>(); }
int Json::Int(std::string_view path) const { return value_->json.at(Pointer(path)).get<int>(); }
std::string Json::Text(std::string_view path) const { return value_->json.at(Pointer(path)).get<std::string>(); }
bool Json::Flag(std::string_view path) const { return value_->json.at(Pointer(path)).get<bool>(); }
// The fallback covers only an absent path; a null that is present still throws.
int Json::IntOr(std::string_view path, int fallback) const { return Has(path) ? Int(path) : fallback; }
std::string Json::TextOr(std::string_view path, std::string fallback) const {
  return Has(path) ? Text(path) : std::move(fallback);
}
bool Json::FlagOr(std::string_view path, bool fallback) const { return Has(path) ? Flag(path) : fallback; }
// Counts elements or members; null gives 0 and a string gives 1, not its length.
std::size_t Json::Size(std::string_view path) const { return value_->json.at(Pointer(path)).size(); }

std::vector<Json> Json::Items(std::string_view path) const {
  std::vector<Json> items;
  for (const auto& item : value_->json.at(Pointer(path))) items.push_back(Json(std::make_unique<Value>(Value{item})));
  return items;
}

// Unlike the readers, this creates missing parents: setting "/a/b" on null gives {"a":{"b":...}}.
void Json::Set(std::string_view path, const Json& value) { value_->json[Pointer(path)] = value.value_->json; }
std::string Json::Dump(int indent) const { return value_->json.dump(indent); }
bool Json::operator==(const Json& other) const { return value_->json == other.value_->json; }

// Other output between the JSON lines is skipped, but a line that starts with '{' and is malformed
// throws.
std::vector<Json> JsonLines(const std::string& text) {
  std::vector<Json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.front() == '{') lines.push_back(Json::Parse(line));
  return lines;
}

}  // namespace testing_support
