/*
 * Checks how JSON text is parsed within a nesting limit, how a parse error is described, and how a
 * value is shortened for display. The inputs are built to be extreme, with deep nesting, a huge
 * string or a long array, so that limits on depth and message length are really reached.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

using engine::JsonText;
using nlohmann::json;

namespace {

// A depth of 3 gives [[[]]].
std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A depth of 2 gives {"a":{"a":1}}; the innermost number does not count as a level.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

}  // namespace

TEST(JsonText, NestingIsReadUpToTheLimitAndRefusedBeyondIt) {
  EXPECT_NO_THROW(JsonText::Parse(Nested(JsonText::MaxDepth)));
  EXPECT_NO_THROW(JsonText::Parse(NestedObjects(JsonText::MaxDepth)));
  for (const std::string& text : {Nested(JsonText::MaxDepth + 1), NestedObjects(JsonText::MaxDepth + 1),
                                  Nested(100000), NestedObjects(100000)}) {
    try {
      JsonText::Parse(text);
      // Reached only if Parse did not throw, so accepting the text fails the test.
      ADD_FAILURE() << "read " << text.size() << " bytes nested too deep";
    } catch (const engine::Error& e) {
      EXPECT_EQ(std::string(e.what()), "values nested deeper than 256 levels");
    }
  }
  // Malformed text still says where.
  try {
    JsonText::Parse("{\"a\": [1,\n 2,, 3]}");
    ADD_FAILURE();
  } catch (const std::exception& e) {
    // rfind from position 0 can match only at the start, making this a prefix test. Column 4 of
    // the second line is the second comma, counting the leading space as column 1.
    EXPECT_EQ(JsonText::Describe(e).rfind(" at line 2, column 4:", 0), 0u) << JsonText::Describe(e);
  }
}

TEST(JsonText, DescribingAnUnclosedLongStringQuotesOnlyItsStart) {
  try {
    JsonText::Parse("[\"" + std::string(1 << 20, 'x'));
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_LE(JsonText::Describe(e).size(), 200u);
  }
}

TEST(JsonText, AnExcerptIsTheWholeTextOrItsStartWithinTheLimit) {
  json deep = json::array();
  // Each pass wraps the previous value in a one-element array, giving 10001 levels at the end.
  for (int i = 0; i < 10000; ++i) deep = json::array({std::move(deep)});  // built, not parsed
  json wide = json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  // The limit includes the three dots: [1,2,3] fits 7 exactly, while [1,2,3,4] needs 9 and keeps
  // only four characters before them. Object keys come out sorted, so "a" precedes "b".
  const struct {
    json value;
    size_t limit;
    std::string excerpt;
  } cases[] = {
      {json{{"b", 1}, {"a", "x"}}, 60, R"({"a":"x","b":1})"},
      {json::array({1, 2, 3}), 7, "[1,2,3]"},
      {json::array({1, 2, 3, 4}), 7, "[1,2..."},
      {json("é\"quoted\""), 60, R"("é\"quoted\"")"},
      {json(std::string(100000, 'a')), 10, "\"aaaaaa..."},
      {json(1e300), 60, "1e+300"},
      {std::move(deep), 10, "[[[[[[[..."},  // moved: a copy would recurse as deep as the value
      {std::move(wide), 12, "[0,1,2,3,..."},
      {json::object(), 60, "{}"},
  };
  // Iterates by reference, since copying a case would copy the deep value too.
  for (const auto& c : cases) EXPECT_EQ(JsonText::Excerpt(c.value, c.limit), c.excerpt);
}
