#pragma once
#include <filesystem>

namespace fuzz {

// The fixed files a fuzzed template or scene can use from its assets folder: a part with a
// child (parts/Part.json) and two data assets that refer to each other and to the part
// (data/Tuning.json, data/Other.json).
void WriteFixedAssets(const std::filesystem::path& assetsFolder);

}  // namespace fuzz
