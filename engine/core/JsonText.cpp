#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view Ellipsis = "...";

void Put(std::string_view s, size_t room, std::string& out) { out.append(s.substr(0, room - out.size())); }

// Only the start of a long string is escaped; a character cut in half becomes U+FFFD.
void WriteString(std::string_view s, size_t room, std::string& out) {
  Put(json(std::string(s.substr(0, room - out.size()))).dump(-1, ' ', false, json::error_handler_t::replace), room,
      out);
}

// Writes `value` into `out` until `out` holds `room` characters. Every level writes at least
// one character, so the recursion is never deeper than `room`.
void Write(const json& value, size_t room, std::string& out) {
  if (out.size() >= room) return;
  const auto put = [&](std::string_view s) { Put(s, room, out); };
  if (value.is_string()) {
    WriteString(value.get_ref<const std::string&>(), room, out);
    return;
  }
  if (!value.is_structured()) {
    put(value.dump());
    return;
  }
  put(value.is_object() ? "{" : "[");
  bool first = true;
  for (auto it = value.begin(); it != value.end() && out.size() < room; ++it) {
    if (!first) put(",");
    first = false;
    if (value.is_object()) {
      WriteString(it.key(), room, out);
      put(":");
    }
    Write(*it, room, out);
  }
  put(value.is_object() ? "}" : "]");
}

}  // namespace

json JsonText::Parse(std::string_view text) {
  // The nesting is measured on the text before parsing rather than by a parser callback: with a
  // callback, the library looks through the container at the end of every object in it, which
  // takes minutes for an array of 200,000 objects. Brackets inside strings do not count.
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > MaxDepth) throw Error("values nested deeper than " + std::to_string(MaxDepth) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return json::parse(text.begin(), text.end());
}

std::string JsonText::Describe(const std::exception& parseFailure) {
  // nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 5: ..."; keep
  // the part from the position on. A number too large for a double is an out_of_range error
  // with no position: "[json.exception.out_of_range.406] number overflow parsing '1e400'". The
  // text last read is quoted whole, which for an unclosed string is the rest of the file.
  constexpr size_t MaxLength = 200;
  const std::string what = parseFailure.what();
  const size_t at = what.find("at line"), bracket = what.find("] ");
  std::string detail = at != std::string::npos        ? " " + what.substr(at)
                       : bracket != std::string::npos ? ": " + what.substr(bracket + 2)
                                                      : ": " + what;
  if (detail.size() > MaxLength) detail = detail.substr(0, MaxLength - Ellipsis.size()) + std::string(Ellipsis);
  return detail;
}

std::string JsonText::NumberExcerpt(double value, size_t limit) { return Excerpt(json(value), limit); }

std::string JsonText::Excerpt(const json& value, size_t limit) {
  std::string out;
  // One more than the limit tells a value that fits from one that was cut.
  Write(value, limit + 1, out);
  if (out.size() <= limit) return out;
  const size_t keep = limit > Ellipsis.size() ? limit - Ellipsis.size() : 0;
  out.resize(keep);
  return out + std::string(Ellipsis.substr(0, limit - keep));
}

}  // namespace engine
