#pragma once
// The game's own assets folder, with the sounds the build synthesises beside it, as the game
// itself sees them when run from the source tree.
#include "engine/data/Assets.h"

namespace testing_support {

inline void UseShippedAssets() {
  engine::data::Assets::SetRoot(CROWDSLIDE_SOURCE_ASSETS);
  engine::data::Assets::AddSearchRoot(CROWDSLIDE_GENERATED_ASSETS);
}

}  // namespace testing_support
