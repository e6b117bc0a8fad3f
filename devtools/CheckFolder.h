#pragma once
#include <filesystem>

namespace devtools {

// The data folder of a check of every level (--check-levels, --level-report): the levels are
// played from the first, as a new player meets them, without touching the player's own
// progress, in a new folder of this run's own that no one else can have prepared. It is removed
// however the run ends.
class CheckFolder {
 public:
  // Throws engine::Error naming the folder and the reason when it cannot be made.
  CheckFolder();
  ~CheckFolder();
  CheckFolder(const CheckFolder&) = delete;
  CheckFolder& operator=(const CheckFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace devtools
