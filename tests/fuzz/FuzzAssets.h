#pragma once
#include <filesystem>
#include <string>

#include "tests/fuzz/Scratch.h"

namespace fuzz {

// The fixed files a fuzzed template or scene can use from its assets folder: a part with a
// child (parts/Part.json) and two data assets that refer to each other and to the part
// (data/Tuning.json, data/Other.json).
void WriteFixedAssets(const std::filesystem::path& assetsFolder);

// What a loader target needs once per process: a silent log, the test types registered, a
// scratch assets folder with the fixed files as the asset root, and stored settings in memory.
struct LoaderSetup {
  explicit LoaderSetup(const std::string& target);
  Scratch scratch;
};

}  // namespace fuzz
