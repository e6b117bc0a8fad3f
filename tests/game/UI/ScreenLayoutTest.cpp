// Every panel of the shipped interface laid out on a portrait phone and on a 16:9 landscape
// screen: each text's glyph box keeps clear of the screen's edges, and no two texts that can be
// on the screen together cover each other (a panel's own texts with the corner's speaker, and
// the start panel's texts with those of the win or fail panel it cross-fades with).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/Game/CrowdAssets.h"

namespace {

struct ScreenSize {
  int width, height;
};

// Names a size in test output as "540x960" instead of its raw bytes.
void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }

struct Box {
  std::string path;
  engine::vec2 min, max;
};

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  return path;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.path << " [" << b.min.x << ", " << b.min.y << "]-[" << b.max.x << ", " << b.max.y << "]";
}

class ScreenLayout : public crowd_test::CrowdAssets, public testing::WithParamInterface<ScreenSize> {
 protected:
  ScreenLayout() {
    engine::Input::Reset();
    engine::Screen::Set(GetParam().width, GetParam().height);
    engine::LogCapture log;
    EXPECT_TRUE(engine::data::LoadScene(*scene, "scene.json"));
    Frames(3);
    ExpectNoErrors(log);
  }

  // The glyph cells of every text under the panel that shows something, in screen pixels,
  // with the panel shown.
  std::vector<Box> TextsOf(const std::string& panel) {
    engine::GameObject& root = *scene->Find("Canvas/" + panel);
    const bool was = root.ActiveSelf();
    root.SetActive(true);
    scene->FindService<engine::ui::UiSystem>()->Layout();
    std::vector<Box> boxes;
    std::vector<engine::ui::TextLabel*> labels;
    Collect(root, labels);
    for (auto* label : labels) {
      if (label->Text().find_first_not_of(' ') == std::string::npos) continue;
      Box box{PathOf(label->GetGameObject()), engine::vec2(1e9f), engine::vec2(-1e9f)};
      for (int i = 0; i < label->CharacterCount(); ++i)
        for (engine::vec2 corner : label->CharacterCorners(i)) {
          const engine::vec3 screen = label->GetTransform().TransformPoint(engine::vec3(corner, 0));
          box.min = glm::min(box.min, engine::vec2(screen));
          box.max = glm::max(box.max, engine::vec2(screen));
        }
      boxes.push_back(box);
    }
    root.SetActive(was);
    return boxes;
  }

  static void Collect(engine::GameObject& object, std::vector<engine::ui::TextLabel*>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* label = object.GetComponent<engine::ui::TextLabel>()) out.push_back(label);
    for (engine::Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), out);
  }

  void ExpectInsideTheSafeArea(const std::vector<Box>& boxes) {
    const engine::vec2 screen(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    const float margin = 0.04f * screen.x;
    for (const Box& b : boxes) {
      EXPECT_GE(b.min.x, margin) << b;
      EXPECT_GE(b.min.y, margin) << b;
      EXPECT_LE(b.max.x, screen.x - margin) << b;
      EXPECT_LE(b.max.y, screen.y - margin) << b;
    }
  }

  static void ExpectApart(const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        EXPECT_FALSE(overlap) << a << " covers " << b;
      }
  }

  void SetText(const std::string& path, const std::string& text) {
    scene->Find(path)->GetComponent<engine::ui::TextLabel>()->SetText(text);
  }
};

TEST_P(ScreenLayout, EveryPanelsTextsKeepClearOfTheEdgesAndOfEachOther) {
  // The longest figures a player meets: a big reward and a big balance.
  SetText("Canvas/WinPanel/Safe/CoinCounter/Counter", "9999 X 10 = 99990");
  for (const char* panel : {"ProcessPanel", "WinPanel"})
    SetText(std::string("Canvas/") + panel + "/Safe/CoinBalance/Label", "9999999");
  SetText("Canvas/StartPanel/Safe/Title/Text", "LEVEL 100 ");

  // The speaker button in the corner is on every screen.
  const auto corner = TextsOf("Corner");
  EXPECT_FALSE(corner.empty());
  for (const char* panel : {"StartPanel", "ProcessPanel", "WinPanel", "FailPanel", "Pause/Overlay"}) {
    SCOPED_TRACE(panel);
    auto boxes = TextsOf(panel);
    EXPECT_FALSE(boxes.empty());
    boxes.insert(boxes.end(), corner.begin(), corner.end());
    ExpectInsideTheSafeArea(boxes);
    ExpectApart(boxes);
  }
  const auto start = TextsOf("StartPanel");
  for (const char* panel : {"WinPanel", "FailPanel"}) {
    SCOPED_TRACE(std::string("StartPanel with ") + panel);
    auto both = TextsOf(panel);
    both.insert(both.end(), start.begin(), start.end());
    ExpectApart(both);
  }
}

std::string SizeName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::Values(ScreenSize{540, 960}, ScreenSize{1280, 720}),
                         SizeName);

}  // namespace
