/*
 * Checks the JSON text editor on small documents held in memory. The first test compares the exact
 * text after a single Set, and the second checks the error messages and that a failed Set leaves
 * no trace. Each case gets an editor of its own, so no case depends on an earlier one.
 */
#include "devtools/JsonTextEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

using nlohmann::json;

// The outer object is spread over lines and the inner one sits on a single line, so a new member
// shows which layout it followed: "e" gets its own line, while "f" stays on the line of "b".
const std::string Level = "{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 2], \"d\": \"x\"}\n}\n";

// Each change touches only the text of the value it sets, or adds one member where the object's
// own layout puts it; everything else stays byte for byte.
TEST(JsonTextEditor, AChangeRewritesOnlyTheValueItSets) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> path;
    json value;
    std::string expected;
  };
  // Path steps are strings even for lists: "1" picks the second element, which turns [1, 2] into
  // [1, 5].
  const Case cases[] = {
      {"a member in place", Level, {"b", "d"}, "y", "{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 2], \"d\": \"y\"}\n}\n"},
      {"an array element", Level, {"b", "c", "1"}, 5, "{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 5], \"d\": \"x\"}\n}\n"},
      {"a new member on its own line", Level, {"e"}, 2,
       "{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 2], \"d\": \"x\"},\n  \"e\": 2\n}\n"},
      {"missing objects on the way, on one line", Level, {"b", "f", "g"}, true,
       "{\n  \"a\": 1,\n  \"b\": {\"c\": [1, 2], \"d\": \"x\", \"f\": {\"g\": true}}\n}\n"},
      {"into an empty object", "{}", {"a"}, 1, "{\"a\": 1}"},
      {"a whole number without its fraction", Level, {"a"}, 2.0,
       "{\n  \"a\": 2,\n  \"b\": {\"c\": [1, 2], \"d\": \"x\"}\n}\n"},
      {"a long value over several lines", "{\n  \"a\": 1\n}", {"a"},
       json{{"first", std::string(50, 'x')}, {"second", std::string(50, 'y')}},
       "{\n  \"a\": {\n    \"first\": \"" + std::string(50, 'x') + "\",\n    \"second\": \"" + std::string(50, 'y') +
           "\"\n  }\n}"},
  };
  for (const Case& c : cases) {
    devtools::JsonTextEditor editor(c.text, "level.json");
    editor.Set(c.path, c.value);
    EXPECT_EQ(editor.Text(), c.expected) << c.what;
    EXPECT_TRUE(editor.Changed()) << c.what;
    // The parsed value must keep step with the text. Numbers compare by value here, so a 2.0
    // equals the 2 read back from the text.
    EXPECT_EQ(editor.Json(), json::parse(c.expected)) << c.what;
  }
}

TEST(JsonTextEditor, APathItCannotFollowIsAnErrorNamingTheFileAndTheStep) {
  struct Case {
    std::vector<std::string> path;
    std::string message;
  };
  // Two ways for a path to fail: "a" holds the number 1, which has no members, and the list at "c"
  // has only the elements 0 and 1.
  const Case cases[] = {
      {{"a", "x"}, "level.json: x is looked up in a value that holds no members"},
      {{"b", "c", "7"}, "level.json: the list has no element 7"},
  };
  for (const Case& c : cases) {
    devtools::JsonTextEditor editor(Level, "level.json");
    try {
      editor.Set(c.path, 1);
      // Without this line a Set that quietly did nothing would pass, since the checks after the
      // catch expect unchanged text.
      ADD_FAILURE() << c.message;
    } catch (const engine::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(editor.Text(), Level);
    EXPECT_FALSE(editor.Changed());
  }
  try {
    // Here the constructor itself must throw, before any Set.
    devtools::JsonTextEditor editor("{\"a\": ", "level.json");
    ADD_FAILURE() << "text that is not JSON was taken";
  } catch (const engine::Error& e) {
    EXPECT_EQ(std::string(e.what()), "level.json: not a JSON file");
  }
}

}  // namespace
