/*
 * Writes interface objects as JSON text, reads that text into a template, instantiates it in the
 * scene and checks the resulting components through their getters. The main test then saves
 * components back to JSON and compares them with the very strings they were authored from, so
 * reading and writing have to agree on names, units and reference paths. Reading and saving both
 * depend on the component types being in the global registry, which the fixture sees to before a
 * test body runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldTextLabel.h"
#include "tests/support/Json.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::ui;
using testing_support::Json;

namespace {

class UiTypesTest : public testing_support::SceneFixture {
 protected:
  // The fixture is built anew for each test while the registry is global, so registering the same
  // types again has to be harmless.
  UiTypesTest() { RegisterTypes(data::Registry::Global()); }
};

// A component's entry in a file: its fields (an object's text) with its type put first.
std::string Component(const std::string& type, const std::string& fields) {
  // Keeps what follows the opening brace, closing brace included, so the type can be put in front.
  // {"sortingOrder": 2} for Canvas becomes {"type": "Canvas", "sortingOrder": 2}; an empty {}
  // leaves nothing but the brace, and the type is then closed without a comma.
  const std::string rest = fields.substr(fields.find('{') + 1);
  return R"({"type": ")" + type + (rest.find_first_not_of(" }") == std::string::npos ? "\"}" : "\", " + rest);
}

// Every widget authored once in a template; each value is checked where it landed, and the
// fields saved back read as they were authored.
TEST_F(UiTypesTest, ATemplateSetsEveryAuthoredField) {
  const std::string canvasFields = R"({"referenceResolution": [720, 1280], "sortingOrder": 2})";
  const std::string rectFields = R"({"anchorMin": [0, 0.25], "anchorMax": [1, 0.75], "pivot": [0.5, 0],
                                     "anchoredPosition": [10, -20], "size": [-40, 64]})";
  const std::string groupFields = R"({"alpha": 0.5, "interactable": false})";
  const std::string imageFields = R"({"color": "#FF8000", "texture": "ui/bar.png", "shape": "RoundedRectangle",
                                      "cornerRadius": 12, "raycastTarget": false})";
  // The fill is named by its path from the template's root, not from Bar, which holds the slider.
  // Fill comes later in the text than the slider, so the reference can only be resolved once the
  // children exist.
  const std::string sliderFields = R"({"value": 30, "minValue": 10, "maxValue": 50, "fill": "Bar/Fill"})";
  const std::string labelFields = R"({"text": "Уровень 3", "fontSize": 72, "color": "#10203040",
                                      "horizontalAlignment": "Left", "verticalAlignment": "Bottom", "font": "",
                                      "shrinkToFit": true})";
  const std::string spriteFields = R"({"color": "#000000", "texture": "", "size": [3, 2]})";
  const std::string maskFields = R"({"shape": "Rectangle", "size": [4, 4], "maskedSprites": ["Curtain"]})";
  // The world label reads the same fields as the screen label; only the font size is replaced, so
  // that 1.5 can be told apart from 72.
  Json worldLabelFields = Json::Parse(labelFields);
  worldLabelFields.Set("/fontSize", Json::Parse("1.5"));

  const std::string file = R"({"name": "Canvas", "components": [)" + Component("Canvas", canvasFields) + ", " +
                           Component("UiGroup", groupFields) + R"(], "children": [
      {"name": "Bar", "components": [)" + Component("UiRect", rectFields) + ", " + Component("Slider", sliderFields) +
                           R"(], "children": [
        {"name": "Fill", "components": [{"type": "UiRect"}, )" + Component("Image", imageFields) +
                           R"(, {"type": "Button", "interactable": false}]}]},
      {"name": "Title", "components": [{"type": "UiRect"}, )" + Component("TextLabel", labelFields) + R"(]},
      {"name": "Label", "components": [)" + Component("WorldTextLabel", worldLabelFields.Dump()) + R"(]},
      {"name": "Curtain", "components": [)" + Component("Sprite", spriteFields) + R"(]},
      {"name": "Hole", "components": [)" + Component("SpriteMask", maskFields) + "]}]}";
  // Created before the text is read, so that errors from parsing and from instantiating are both
  // counted.
  LogCapture log;
  auto t = data::TemplateFromText(file, "canvas.json");
  ASSERT_NE(t, nullptr);
  GameObject* root = scene->Instantiate(*t);
  ASSERT_NE(root, nullptr);
  // The message shows the first captured line of whatever level, which may come before the error
  // itself.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  auto on = [&](const char* path) -> GameObject& { return *scene->Find(std::string("Canvas/") + path); };

  const auto& canvas = *root->GetComponent<Canvas>();
  EXPECT_EQ(canvas.ReferenceResolution(), vec2(720, 1280));
  EXPECT_EQ(canvas.SortingOrder(), 2);
  const auto& group = *root->GetComponent<UiGroup>();
  EXPECT_EQ(group.Alpha(), 0.5f);
  EXPECT_FALSE(group.Interactable());

  const auto& rect = *on("Bar").GetComponent<UiRect>();
  EXPECT_EQ(rect.AnchorMin(), vec2(0, 0.25f));
  EXPECT_EQ(rect.AnchorMax(), vec2(1, 0.75f));
  EXPECT_EQ(rect.Pivot(), vec2(0.5f, 0));
  EXPECT_EQ(rect.AnchoredPosition(), vec2(10, -20));
  EXPECT_EQ(rect.SizeDelta(), vec2(-40, 64));

  const auto& slider = *on("Bar").GetComponent<Slider>();
  EXPECT_EQ(slider.Value(), 30);
  EXPECT_EQ(slider.MinValue(), 10);
  EXPECT_EQ(slider.MaxValue(), 50);
  EXPECT_EQ(slider.FillRect(), on("Bar/Fill").GetComponent<UiRect>());
  // The value 30 lies at (30 - 10) / (50 - 10) = 0.5 of the range, and the fill's right anchor
  // follows it.
  EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMax().x, 0.5f);  // the fill already shows the value

  const auto& image = *on("Bar/Fill").GetComponent<Image>();
  // The hex pair 80 is 128 of 255. Six digits carry no alpha, so it is compared with the default
  // of Color.
  EXPECT_EQ(image.GetColor(), Color(1, 128 / 255.0f, 0));
  EXPECT_EQ(image.Texture(), "ui/bar.png");
  EXPECT_EQ(image.Shape(), ImageShape::RoundedRectangle);
  EXPECT_EQ(image.CornerRadius(), 12);
  EXPECT_FALSE(image.RaycastTarget());
  EXPECT_FALSE(on("Bar/Fill").GetComponent<Button>()->Interactable());

  auto& title = *on("Title").GetComponent<TextLabel>();
  EXPECT_EQ(title.Text(), "Уровень 3");
  EXPECT_EQ(title.FontSize(), 72);
  // The last pair of the eight digits is the alpha: hex 40 is 64.
  EXPECT_EQ(title.GetColor().a, 64 / 255.0f);
  EXPECT_EQ(title.HorizontalAlign(), HorizontalAlignment::Left);
  EXPECT_EQ(title.VerticalAlign(), VerticalAlignment::Bottom);
  EXPECT_TRUE(title.ShrinkToFit());
  // Characters are counted, not bytes: seven letters, a space and a digit make 9, while the same
  // text takes 16 bytes in UTF-8.
  EXPECT_EQ(title.CharacterCount(), 9);  // the authored text is laid out when read
  EXPECT_EQ(on("Label").GetComponent<WorldTextLabel>()->FontSize(), 1.5f);

  const auto& sprite = *on("Curtain").GetComponent<Sprite>();
  EXPECT_EQ(sprite.Size(), vec2(3, 2));
  const auto& mask = *on("Hole").GetComponent<SpriteMask>();
  EXPECT_EQ(mask.Shape(), MaskShape::Rectangle);
  EXPECT_EQ(mask.Size(), vec2(4, 4));
  EXPECT_TRUE(mask.Masks(sprite));

  const auto& registry = data::Registry::Global();
  // The component type is written with its namespace because the helper function above has the
  // same name. The root's transform is passed so that references come out as paths from the root,
  // as they were authored. Parsing the saved text again makes the comparison one of values, not of
  // spacing.
  auto saved = [&](const char* type, const engine::Component& c) {
    return Json::Parse(data::SaveComponentText(*registry.Find(type), c, &root->GetTransform()));
  };
  // Whole objects are compared, so a field that is lost or added in saving fails as well as a
  // changed one. The type is not among the saved fields, which is why the strings without it serve
  // as the expectation.
  EXPECT_EQ(saved("Canvas", canvas), Json::Parse(canvasFields));
  EXPECT_EQ(saved("UiGroup", group), Json::Parse(groupFields));
  EXPECT_EQ(saved("UiRect", rect), Json::Parse(rectFields));
  EXPECT_EQ(saved("Slider", slider), Json::Parse(sliderFields));
  EXPECT_EQ(saved("Image", image), Json::Parse(imageFields));
  EXPECT_EQ(saved("TextLabel", title), Json::Parse(labelFields));
  EXPECT_EQ(saved("Sprite", sprite), Json::Parse(spriteFields));
  EXPECT_EQ(saved("SpriteMask", mask), Json::Parse(maskFields));
}

TEST_F(UiTypesTest, AnOpacityOutsideZeroToOneIsKeptInside) {
  auto t = data::TemplateFromText(R"({"name": "Panel", "components": [{"type": "UiGroup", "alpha": 3}]})", "panel.json");
  ASSERT_NE(t, nullptr);
  // The limit applies to a value that arrives from a file too: the authored 3 ends up as 1.
  EXPECT_EQ(scene->Instantiate(*t)->GetComponent<UiGroup>()->Alpha(), 1);
}

}  // namespace
