#pragma once
// A scene drawn by the real renderer into an offscreen framebuffer on Mesa's surfaceless EGL.
// Where EGL cannot be had, every test using this fixture is skipped with the reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Screen.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/render/HeadlessSurface.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneFixture.h"

namespace render_test {

// RGBA pixels, the top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  engine::Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
  }
  // How many pixels differ from the other picture by more than `tolerance` in a channel.
  int Differences(const Picture& other, int tolerance = 8) const {
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size() && i + 3 < other.rgba.size(); i += 4)
      for (size_t c = 0; c < 3; ++c)
        if (std::abs(int(rgba[i + c]) - int(other.rgba[i + c])) > tolerance) {
          ++n;
          break;
        }
    return n;
  }
};

class RenderFixture : public testing_support::SceneFixture {
 protected:
  static constexpr int Width = 180, Height = 320;

  static engine::render::HeadlessSurface* Surface(std::string* why) {
    static std::string reason;
    static std::unique_ptr<engine::render::HeadlessSurface> surface =
        engine::render::HeadlessSurface::Create(Width, Height, &reason);
    if (why) *why = reason;
    return surface.get();
  }

  void SetUp() override {
    std::string why;
    if (!Surface(&why)) GTEST_SKIP() << "no headless OpenGL ES 3 here: " << why;
    auto& registry = engine::data::Registry::Global();
    engine::RegisterEngineTypes(registry);
    engine::data::Assets::SetRoot(CROWDSLIDE_SOURCE_ASSETS);
    engine::Screen::Set(Width, Height);
    renderer = std::make_unique<engine::render::Renderer>();
  }
  void TearDown() override {
    renderer.reset();
    engine::Screen::Set(screenWidth_, screenHeight_);
  }

  // Loads a scene file's text into the fixture's scene.
  void LoadText(std::string_view sceneText) {
    ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, sceneText, "test scene"));
  }
  // Frames lay the interface out for the screen; a picture of another size lays it out again.
  Picture Draw(int width = Width, int height = Height) {
    if (width != engine::Screen::Width() || height != engine::Screen::Height()) {
      engine::Screen::Set(width, height);
      if (auto* ui = scene->FindService<engine::ui::UiSystem>()) ui->Layout();
    }
    Surface(nullptr)->Bind(width, height);
    renderer->Render(*scene, width, height);
    return {width, height, engine::render::Renderer::ReadPixels(width, height)};
  }

  std::unique_ptr<engine::render::Renderer> renderer;

 private:
  // Drawing sets the screen's size; other tests find it as it was.
  int screenWidth_ = engine::Screen::Width(), screenHeight_ = engine::Screen::Height();
};

}  // namespace render_test
