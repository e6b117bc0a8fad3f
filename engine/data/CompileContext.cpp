/*
 * Tracks the place in a JSON file that is being compiled and counts the faults found there. Enter
 * pushes a token and the Nested it returns pops the last one, so Nested values must end in reverse
 * order of entry. Callers compare the counts before and after a value to learn whether it failed,
 * so each failed object, asset or template lookup here both logs and counts.
 */
#include "engine/data/CompileContext.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine::data {

CompileContext::CompileContext(const Registry& types, std::string fileName, const ObjectScope* objects)
    : types_(types), fileName_(std::move(fileName)), objects_(objects) {}

void CompileContext::Fail(std::string_view message) {
  ++failures_;
  const std::string pointer = Pointer();
  Log::Error(fileName_ + ": " + (pointer.empty() ? "" : pointer + ": ") + std::string(message));
}

void CompileContext::Expected(std::string_view what, const nlohmann::json& got) {
  Fail("expected " + std::string(what) + ", got " + JsonText::Excerpt(got, 60));
}

// Escapes one character at a time, so the '~' of an added "~1" is not escaped again: the key
// "a/b~c" gives "/a~1b~0c".
std::string CompileContext::Pointer() const {
  std::string out;
  for (const std::string& token : tokens_) {
    out += '/';
    for (char c : token) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out += c;
    }
  }
  return out;
}

CompileContext::Nested CompileContext::Enter(std::string_view key) {
  tokens_.emplace_back(key);
  return Nested(*this);
}

CompileContext::Nested CompileContext::Enter(size_t index) {
  tokens_.push_back(std::to_string(index));
  return Nested(*this);
}

std::optional<int> CompileContext::FindObject(std::string_view path) {
  if (!objects_) {
    Fail("a data asset cannot refer to objects, got \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::string why;
  auto node = objects_->Find(path, why);
  if (!node) Fail(why);
  return node;
}

std::vector<const TypeInfo*> CompileContext::ComponentsOf(int node) const {
  return objects_ ? objects_->Components(node) : std::vector<const TypeInfo*>{};
}

void CompileContext::FailReference(std::string_view why) {
  ++referenceFailures_;
  Fail(why);
}

// Both counts drop because FailReference raised both: with 3 faults, 2 of them references, a count
// of 2 leaves 1 and 0. Call it while the element is still entered, or the message names the wrong
// place.
void CompileContext::LeaveOutElement(int count) {
  failures_ -= count;
  referenceFailures_ -= count;
  Log::Error(fileName_ + ": " + Pointer() + ": left out of the list");
}

Asset* CompileContext::LoadAsset(std::string_view path) {
  std::string why;
  Asset* asset = Assets::LoadAssetFor(path, why);
  if (!asset) FailReference(why);
  return asset;
}

const Template* CompileContext::LoadTemplate(std::string_view path) {
  std::string why;
  const Template* t = Assets::LoadTemplateFor(path, why);
  if (!t) FailReference(why);
  return t;
}

}  // namespace engine::data
