/*
 * Edits JSON by cutting a new piece into the original text. Set walks the text with Scanner, one
 * path part at a time, until it has the offsets of the old value or of the place for a new member.
 * Format or CompactJson then lays the value out to suit that place. The spliced text is parsed
 * before it replaces text_, so text_ and json_ stay in step. Scanner checks no syntax itself and
 * relies on the constructor having parsed the text.
 */
#include "devtools/JsonTextEditor.h"

#include <cmath>
#include <string_view>

#include "engine/core/Errors.h"

namespace devtools {
namespace {

using nlohmann::json;

constexpr size_t LineWidth = 100;  // a value that fits stays on one line

// Offsets in the text; the text is known to be valid JSON.
struct Scanner {
  const std::string& text;

  size_t SkipSpace(size_t at) const {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
  }
  size_t StringEnd(size_t at) const {  // at the opening quote; returns past the closing one
    // The extra step jumps over the character after a backslash, so an escaped quote does not end
    // the string.
    for (++at; at < text.size() && text[at] != '"'; ++at)
      if (text[at] == '\\') ++at;
    return at + 1;
  }
  size_t ValueEnd(size_t at) const {
    if (text[at] == '"') return StringEnd(at);
    if (text[at] == '{' || text[at] == '[') {
      int depth = 0;
      for (; at < text.size(); ++at) {
        // Strings are skipped whole so that brackets inside them do not change the depth. The
        // loop's own ++at then leaves the closing quote: in {"a}":1} StringEnd gives 5, at becomes
        // 4, and the object's end is returned as 8.
        if (text[at] == '"') {
          at = StringEnd(at) - 1;
        } else if (text[at] == '{' || text[at] == '[') {
          ++depth;
        } else if ((text[at] == '}' || text[at] == ']') && --depth == 0) {
          return at + 1;
        }
      }
      return at;
    }
    while (at < text.size() && std::string_view(",]} \t\r\n").find(text[at]) == std::string_view::npos)
      ++at;
    return at;
  }

  // One member of an object or element of an array: where its key (if any) and value lie.
  struct Item {
    std::string key;
    size_t keyBegin = 0, valueBegin = 0, valueEnd = 0;
  };
  // The members or elements of the container whose opening bracket is at `at`.
  std::vector<Item> Items(size_t at) const {
    std::vector<Item> items;
    const bool object = text[at] == '{';
    for (at = SkipSpace(at + 1); at < text.size() && text[at] != '}' && text[at] != ']';) {
      Item item{"", at, at, at};
      if (object) {
        const size_t keyEnd = StringEnd(at);
        // Parsing the key undoes its escapes, so it can be compared with a plain path part.
        item.key = json::parse(text.substr(at, keyEnd - at)).get<std::string>();
        at = SkipSpace(SkipSpace(keyEnd) + 1);  // past the colon
      }
      item.valueBegin = at;
      item.valueEnd = ValueEnd(at);
      items.push_back(item);
      at = SkipSpace(item.valueEnd);
      if (at < text.size() && text[at] == ',') at = SkipSpace(at + 1);
    }
    return items;
  }

  size_t Column(size_t at) const {
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    return lineStart == std::string::npos ? at : at - lineStart - 1;
  }
};

bool IsContainer(const json& v) { return v.is_object() || v.is_array(); }

// `column` is where the value starts on its line, `indent` the indent of that line.
std::string Format(const json& value, size_t column, size_t indent) {
  const std::string compact = CompactJson(value);
  bool scalarArray = value.is_array();
  for (const auto& item : value)
    if (value.is_array() && IsContainer(item)) scalarArray = false;
  // An array with no containers in it stays on one line whatever its length; the width limit
  // decides only for objects and nested arrays.
  if (!IsContainer(value) || value.empty() || scalarArray || column + compact.size() <= LineWidth) return compact;
  const std::string inner(indent + 2, ' ');
  std::string out = value.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    if (value.is_object()) out += json(it.key()).dump() + ": ";
    // out starts with a bracket and a line break, so the search finds a break, and the distance
    // from it is the column where the nested value starts.
    out += Format(*it, out.size() - out.rfind('\n') - 1, indent + 2);
  }
  return out + "\n" + std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

// Doubles hold whole numbers below 1e15 exactly, so the cast loses nothing: 2.0 is written as 2,
// while 2.5 goes through dump() unchanged.
std::string CompactJson(const json& value) {
  // A whole number reads back the same without its ".0".
  if (value.is_number_float() && std::isfinite(value.get<double>()) && std::trunc(value.get<double>()) == value.get<double>() &&
      std::abs(value.get<double>()) < 1e15)
    return json(static_cast<long long>(value.get<double>())).dump();
  if (!IsContainer(value)) return value.dump();
  std::string out = value.is_object() ? "{" : "[";
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it != value.begin()) out += ", ";
    if (value.is_object()) out += json(it.key()).dump() + ": ";
    out += CompactJson(*it);
  }
  return out + (value.is_object() ? "}" : "]");
}

JsonTextEditor::JsonTextEditor(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {
  json_ = json::parse(text_, nullptr, false);
  if (json_.is_discarded()) throw engine::Error(fileName_ + ": not a JSON file");
}

void JsonTextEditor::Set(const std::vector<std::string>& path, const json& value) {
  const Scanner scan{text_};
  size_t at = scan.SkipSpace(0);
  size_t depth = 0;
  for (; depth < path.size(); ++depth) {
    if (text_[at] != '{' && text_[at] != '[')
      throw engine::Error(fileName_ + ": " + path[depth] + " is looked up in a value that holds no members");
    const bool object = text_[at] == '{';
    const auto items = scan.Items(at);
    const Scanner::Item* found = nullptr;
    for (size_t i = 0; i < items.size() && !found; ++i)
      if (object ? items[i].key == path[depth] : std::to_string(i) == path[depth]) found = &items[i];
    // A missing key ends the walk with depth at the first part not found and at on the object that
    // will receive it. Arrays are not extended, so a missing index throws.
    if (!found) {
      if (!object) throw engine::Error(fileName_ + ": the list has no element " + path[depth]);
      break;
    }
    at = found->valueBegin;
  }

  std::string insert;
  size_t from = 0, to = 0;
  // With all parts found, only the old value's range is replaced. An empty path gets here at once
  // and replaces the root value.
  if (depth == path.size()) {
    from = at;
    to = scan.ValueEnd(at);
    size_t lineStart = text_.rfind('\n', from);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    insert = Format(value, scan.Column(from), scan.SkipSpace(lineStart) - lineStart);
  } else {
    // The missing members become one new member of the last object found.
    json added = value;
    // Wraps from the innermost part outwards. For the path a, b, c where only a exists, depth is
    // 1: added becomes {"c": value} and key is "b".
    for (size_t i = path.size(); i-- > depth + 1;) added = json{{path[i], added}};
    const auto items = scan.Items(at);
    const std::string key = json(path[depth]).dump() + ": ";
    // A line break between the opening bracket and the first key means one member per line, and
    // the new member follows that style.
    const bool multiLine = !items.empty() && text_.find('\n', at) < items.front().keyBegin;
    if (items.empty()) {
      from = to = at + 1;
      insert = key + CompactJson(added);
    } else if (multiLine) {
      const size_t column = scan.Column(items.front().keyBegin);
      // Inserting right after the last value leaves the line break and closing bracket behind it
      // untouched.
      from = to = items.back().valueEnd;
      insert = ",\n" + std::string(column, ' ') + key + Format(added, column + key.size(), column);
    } else {
      from = to = items.back().valueEnd;
      insert = ", " + key + CompactJson(added);
    }
  }
  std::string text = text_.substr(0, from) + insert + text_.substr(to);
  // Parsing comes first because it throws on a bad splice, which leaves text_, json_ and changed_
  // as they were.
  json_ = json::parse(text);
  text_ = std::move(text);
  changed_ = true;
}

}  // namespace devtools
