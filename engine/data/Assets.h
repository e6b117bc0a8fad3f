#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/Asset.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"

namespace engine::data {

// The asset database: files of the assets folder by relative path, each loaded and checked
// once and then shared. A broken file gives null and its faults are logged once; a path that
// leaves the assets folder (absolute, "..", a link pointing out) is refused.
class Assets {
 public:
  static void SetRoot(std::filesystem::path assetsFolder);
  static const std::filesystem::path& Root();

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
  // path leaves the folder. For modules reading other kinds of files (sounds, fonts).
  static std::optional<std::filesystem::path> Resolve(std::string_view relativePath, std::string* why = nullptr);

  // Forgets every loaded file (tests). Objects built from them must be gone.
  static void Clear();

 private:
  friend class CompileContext;
  static void ReportWrongType(const Asset& asset, const std::type_info& wanted);
};

}  // namespace engine::data
