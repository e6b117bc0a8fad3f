#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/Asset.h"

namespace engine::data {

class Template;

// The asset database: files of the assets folder by relative path, each loaded and checked
// once and then shared. A file that is missing or not JSON gives null and its faults are logged
// once; a path that leaves the assets folder (absolute, "..", a link pointing out) is refused.
// A data asset whose file is usable but holds a wrong value is still returned: that field
// keeps its default and the fault is logged.
class Assets {
 public:
  // Templates copied into one another reach at most this many files deep.
  static constexpr size_t MaxTemplateChain = 64;

  // Starts afresh with one folder; the search roots added before are forgotten.
  static void SetRoot(std::filesystem::path assetsFolder);
  static const std::filesystem::path& Root();
  // A further folder for relative paths not found under the root (the build writes generated
  // files beside the source assets); searched in the order added.
  static void AddSearchRoot(std::filesystem::path folder);

  // A data asset of type T ({"type": "<T's registered name>", ...fields}).
  template <class T>
  static T* Load(std::string_view relativePath) {
    Asset* asset = LoadAsset(relativePath);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed) ReportWrongType(*asset, typeid(T));
    return typed;
  }
  static Asset* LoadAsset(std::string_view relativePath);
  static const Template* LoadTemplate(std::string_view relativePath);

  // The full path of a file of the assets folder; nullopt with the reason in `why` when the
  // path leaves the folder it is found in. A file found in no folder gives its path under the
  // root, where opening it fails. For modules reading other kinds of files (sounds, fonts).
  static std::optional<std::filesystem::path> Resolve(std::string_view relativePath, std::string* why = nullptr);

  // Forgets every loaded file (tests). Objects built from them must be gone.
  static void Clear();

 private:
  friend class CompileContext;
  friend class TreeCompiler;
  static void ReportWrongType(const Asset& asset, const std::type_info& wanted);
  // For a value of another file: `why` says what is wrong at that value. A template still
  // being loaded is returned as it is; only nesting it is a cycle.
  static Asset* LoadAssetFor(std::string_view relativePath, std::string& why);
  static const Template* LoadTemplateFor(std::string_view relativePath, std::string& why);
  // "assets/a.json -> assets/b.json -> assets/a.json" for a template still being loaded.
  static std::string LoadingChain(const Template& loading);
  // "assets/a.json -> assets/b.json -> assets/c.json": every template being loaded, outermost
  // first, then the file of a template copied into the innermost.
  static std::string InstanceChain(const std::string& instancedFile);
};

}  // namespace engine::data
