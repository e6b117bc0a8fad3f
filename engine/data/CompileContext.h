#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/TypeInfo.h"

namespace engine::data {

class Registry;
class Template;

// The objects of a file that its values can refer to by path.
class ObjectScope {
 public:
  virtual ~ObjectScope() = default;
  // The node at `path`, or nullopt with the reason in `why`.
  virtual std::optional<int> Find(std::string_view path, std::string& why) const = 0;
  // The types of the components the node will carry, in order.
  virtual std::vector<const TypeInfo*> Components(int node) const = 0;
};

// Where a value is being compiled: the file, the JSON Pointer of the value, what it may refer
// to. Every fault is logged once, as "file: pointer: message".
class CompileContext {
 public:
  CompileContext(const Registry& types, std::string fileName, const ObjectScope* objects = nullptr);

  const Registry& Types() const { return types_; }
  const std::string& FileName() const { return fileName_; }
  void SetObjects(const ObjectScope* objects) { objects_ = objects; }

  // Logs a fault of the current value.
  void Fail(std::string_view message);
  // "expected <what>, got <value>".
  void Expected(std::string_view what, const nlohmann::json& got);
  int Failures() const { return failures_; }
  // Faults of other files a value refers to (a template or an asset that cannot be used), also
  // counted in Failures(). A list leaves out an element whose only faults are these.
  int ReferenceFailures() const { return referenceFailures_; }
  // The element holding the last `count` faults, all of them reference faults, is left out of its
  // list: they no longer fail the value around it.
  void LeaveOutElement(int count);
  // The current JSON Pointer, "" at the top of the file.
  std::string Pointer() const;
  // The current place as keys, to come back to a value later.
  const std::vector<std::string>& Location() const { return tokens_; }
  void MoveTo(std::vector<std::string> location) { tokens_ = std::move(location); }

  // Moves the current value into a key or an element for as long as it lives.
  class [[nodiscard]] Nested {
   public:
    explicit Nested(CompileContext& c) : c_(&c) {}
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    ~Nested() { c_->tokens_.pop_back(); }

   private:
    CompileContext* c_;
  };
  Nested Enter(std::string_view key);
  Nested Enter(size_t index);

  // An object of this file by path; nullopt (logged) when there is none or objects cannot be
  // referred to here.
  std::optional<int> FindObject(std::string_view path);
  std::vector<const TypeInfo*> ComponentsOf(int node) const;
  // Files relative to the assets folder, loaded once; null (logged) when unusable.
  Asset* LoadAsset(std::string_view path);
  const Template* LoadTemplate(std::string_view path);

 private:
  const Registry& types_;
  std::string fileName_;
  void FailReference(std::string_view why);

  const ObjectScope* objects_;
  std::vector<std::string> tokens_;
  int failures_ = 0;
  int referenceFailures_ = 0;
};

}  // namespace engine::data
