/*
 * Writes a small set of assets to a scratch folder and points the engine at it, so a fuzzed file
 * can name real parts and data assets.
 */
#include "tests/fuzz/FuzzAssets.h"

#include <fstream>

#include "engine/core/Prefs.h"
#include "engine/data/Assets.h"
#include "tests/fuzz/FuzzTypes.h"

namespace fuzz {
namespace {

// An ofstream does not create folders, so they are made first; an older file is replaced.
void Write(const std::filesystem::path& file, const char* text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::trunc) << text;
}

}  // namespace

// The references form loops: Tuning and Other name each other, and Part names Tuning, which spawns
// Part.
void WriteFixedAssets(const std::filesystem::path& assetsFolder) {
  Write(assetsFolder / "parts/Part.json", R"({"name": "Part",
    "components": [{"type": "Values", "count": 1, "tags": ["part"]},
                   {"type": "Links", "object": "Child", "values": ".", "tuning": "data/Tuning.json"}],
    "children": [{"name": "Child", "components": [{"type": "Values", "mode": "Slow"}]}]})");
  Write(assetsFolder / "data/Tuning.json",
        R"({"type": "Tuning", "count": 2, "next": "data/Other.json", "spawn": "parts/Part.json",
            "spots": [{"label": "a", "weights": [1, 2]}]})");
  Write(assetsFolder / "data/Other.json", R"({"type": "Tuning", "mode": "Fast", "next": "data/Tuning.json"})");
}

// The scratch folder is made in the initialiser, since the body writes into it; the files are in
// place before the folder becomes the root.
LoaderSetup::LoaderSetup(const std::string& target) : scratch(target) {
  SilenceLog();
  RegisterTypes();
  WriteFixedAssets(scratch.Path() / "assets");
  engine::data::Assets::SetRoot(scratch.Path() / "assets");
  engine::Prefs::Open({});
}

}  // namespace fuzz
