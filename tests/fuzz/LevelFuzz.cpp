// A level file in the real game: the input takes the place of the first level in a copy of the
// game's assets folder, with every engine and game type registered. The real scene is loaded,
// which starts that level for a new player, and it is played for ten seconds with a finger
// held down and moved from side to side. Whatever the file holds, the game neither crashes,
// leaks nor runs away with the memory or the time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "tests/fuzz/Scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr float Step = 1.0f / 60.0f;
constexpr int Frames = 600;
constexpr const char* Level = "levels/Level_01.json";

struct Setup {
  Setup() : scratch("level") {
    fuzz::SilenceLog();
    engine::RegisterEngineTypes(engine::data::Registry::Global());
    game::RegisterTypes(engine::data::Registry::Global());
    fs::copy(CROWDSLIDE_SOURCE_ASSETS, scratch.Path() / "assets", fs::copy_options::recursive);
  }
  fuzz::Scratch scratch;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  setup.scratch.Write(std::string("assets/") + Level, data, size);
  engine::data::Assets::SetRoot(setup.scratch.Path() / "assets");
  engine::data::Assets::AddSearchRoot(CROWDSLIDE_GENERATED_ASSETS);
  engine::Prefs::Open({});
  engine::Time::Reset();
  engine::Random::Seed(1);
  engine::Screen::Set(540, 960);
  engine::Input::Reset();
  {
    auto scene = std::make_unique<engine::Scene>();
    if (engine::data::LoadScene(*scene, "scene.json")) {
      const engine::vec2 middle(270, 480);
      for (int frame = 0; frame < Frames; ++frame) {
        engine::Input::BeginFrame();
        const engine::vec2 at = middle + engine::vec2(200 * std::sin(static_cast<float>(frame) * 0.05f), 0);
        if (frame == 10) engine::Input::Press(at);
        else if (frame == Frames - 10) engine::Input::Release(at);
        else engine::Input::Move(at);
        scene->Step(Step);
      }
    }
  }
  engine::data::Assets::Clear();
  return 0;
}
