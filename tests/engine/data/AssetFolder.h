#pragma once
// A scene fixture over a scratch assets folder of its own, forgotten by the asset database
// afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Assets.h"
#include "tests/support/SceneFixture.h"

namespace testing_support {

class AssetFolder : public SceneFixture {
 protected:
  AssetFolder()
      : root(std::filesystem::temp_directory_path() /
             ("crowdslide-data-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "assets");
    engine::data::Assets::SetRoot(root / "assets");
  }
  ~AssetFolder() override {
    scene.reset();
    engine::data::Assets::Clear();
    std::filesystem::remove_all(root);
  }
  // Writes a file relative to the assets folder.
  void Write(const std::string& relativePath, const std::string& text) const {
    const auto file = root / "assets" / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path root;  // holds assets/ and whatever a test puts beside it
};

}  // namespace testing_support
