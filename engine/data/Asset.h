#pragma once
#include <string>

namespace engine::data {

// Base of every data asset: tuning data, sound packs, pools, materials, controllers. An asset
// is loaded once from its JSON file and shared by everything that refers to it.
class Asset {
 public:
  virtual ~Asset() = default;
  // The file it was loaded from, relative to the assets folder ("data/GameData.json").
  const std::string& AssetPath() const { return path_; }

 private:
  friend class Assets;
  std::string path_;
};

}  // namespace engine::data
