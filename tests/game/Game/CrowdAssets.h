#pragma once
// The real assets folder, with the build's generated files beside it, and every type its files
// can name registered.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ShippedAssets.h"
#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "tests/support/SceneFixture.h"

namespace crowd_test {

class CrowdAssets : public testing_support::SceneFixture {
 protected:
  CrowdAssets() {
    auto& registry = engine::data::Registry::Global();
    engine::RegisterEngineTypes(registry);
    game::RegisterTypes(registry);
    testing_support::UseShippedAssets();
    // The sound clips are synthesised by the build beside the source assets.
    engine::data::Assets::AddSearchRoot(CROWDSLIDE_GENERATED_ASSETS);
  }
  ~CrowdAssets() override {
    scene.reset();
    engine::data::Assets::Clear();
  }

  // No error was logged, but for clips the build has not synthesised: without them the sound
  // packs are silent, which these tests do not listen to.
  static void ExpectNoErrors(const engine::LogCapture& log) {
    for (const auto& line : log.Lines()) {
      if (line.text.find("assets/sounds/") != std::string::npos) continue;
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
};

}  // namespace crowd_test
