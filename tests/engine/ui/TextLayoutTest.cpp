#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WorldTextLabel.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TextLayout : public testing_support::UiFixture {
 protected:
  // A 600 x 200 label in the middle of the canvas: its box is (-300, -100) to (300, 100).
  TextLabel& MakeLabel(const std::string& text, HorizontalAlignment h = HorizontalAlignment::Center,
                   VerticalAlignment v = VerticalAlignment::Middle) {
    auto& label = Widget("Label", nullptr, {.size = {600, 200}}).AddComponent<TextLabel>();
    label.SetFontSize(100);
    label.SetAlignment(h, v);
    label.SetText(text);
    return label;
  }
  static Font& DefaultFont() { return *Font::Get(""); }
};

TEST_F(TextLayout, CharacterCornersOfAKnownStringGoLeftToRightWithSpacesCounted) {
  TextLabel& label = MakeLabel("12 X 4");
  ASSERT_EQ(label.CharacterCount(), 6);
  EXPECT_EQ(label.Quads().size(), 4u);  // the two spaces have cells but nothing to draw

  Font& font = DefaultFont();
  const float ascent = font.Ascent() * 100, descent = font.Descent() * 100;
  const std::u32string text = U"12 X 4";
  for (int i = 0; i < 6; ++i) {
    const Quad2 c = label.CharacterCorners(i);
    EXPECT_FLOAT_EQ(c[0].x, c[1].x) << i;  // bottom-left, top-left, top-right, bottom-right
    EXPECT_FLOAT_EQ(c[2].x, c[3].x) << i;
    EXPECT_FLOAT_EQ(c[0].y, c[3].y) << i;
    EXPECT_FLOAT_EQ(c[1].y, c[2].y) << i;
    EXPECT_NEAR(c[2].y - c[0].y, ascent - descent, 1e-3f) << i;
    const Glyph& glyph = font.GetGlyph(text[size_t(i)]);
    EXPECT_NEAR(c[2].x - c[0].x, glyph.advance * 100, 1e-3f) << i;
    if (i == 0) continue;
    // Each cell starts where the previous one ends, moved by the pair's kerning.
    const float kerning = font.Kerning(font.GetGlyph(text[size_t(i) - 1]), glyph) * 100;
    EXPECT_NEAR(c[0].x, label.CharacterCorners(i - 1)[2].x + kerning, 1e-3f) << i;
    EXPECT_GT(c[0].x, label.CharacterCorners(i - 1)[0].x) << i;
  }
  EXPECT_GT(font.GetGlyph(U' ').advance, 0.2f);

  // Centred in the box both ways: the line's ends and the cells' middle height sit on the box's
  // centre.
  EXPECT_NEAR(label.CharacterCorners(0)[0].x + label.CharacterCorners(5)[2].x, 0, 1e-3f);
  EXPECT_NEAR(label.CharacterCorners(0)[0].y + label.CharacterCorners(0)[1].y, 0, 1e-3f);
  EXPECT_THROW(label.CharacterCorners(6), OutOfRangeError);
  EXPECT_THROW(label.CharacterCorners(-1), OutOfRangeError);
}

// A line too wide for the 600-wide box shrinks to the box's width, every line of the text by
// the same factor; a text that fits keeps its size.
TEST_F(TextLayout, ShrinkToFitNarrowsOnlyATextWiderThanItsBox) {
  auto width = [](TextLabel& l, int first, int last) {
    return l.CharacterCorners(last)[2].x - l.CharacterCorners(first)[0].x;
  };
  TextLabel& wide = MakeLabel("LEVEL COMPLETE\nOK");
  const float natural = width(wide, 0, 13);
  ASSERT_GT(natural, 600);
  const float okNatural = width(wide, 14, 15);
  wide.SetShrinkToFit(true);
  EXPECT_NEAR(width(wide, 0, 13), 600, 0.5f);
  EXPECT_NEAR(width(wide, 14, 15), okNatural * 600 / natural, 0.5f);
  EXPECT_EQ(wide.FontSize(), 100);  // the authored size stays for a later, shorter text

  TextLabel& narrow = MakeLabel("OK");
  const float fits = width(narrow, 0, 1);
  narrow.SetShrinkToFit(true);
  EXPECT_FLOAT_EQ(width(narrow, 0, 1), fits);
}

TEST_F(TextLayout, AlignmentPlacesTheTextAgainstTheBoxEdges) {
  // The box runs from (-300, -100) to (300, 100); the text block is width x height.
  auto expectedLeft = [](HorizontalAlignment h, float width) {
    return h == HorizontalAlignment::Left ? -300 : h == HorizontalAlignment::Right ? 300 - width : -width / 2;
  };
  auto expectedTop = [](VerticalAlignment v, float height) {
    return v == VerticalAlignment::Top ? 100 : v == VerticalAlignment::Bottom ? -100 + height : height / 2;
  };
  for (auto h : {HorizontalAlignment::Left, HorizontalAlignment::Center, HorizontalAlignment::Right})
    for (auto v : {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom}) {
      TextLabel& label = MakeLabel("Ab", h, v);
      const Quad2 first = label.CharacterCorners(0), last = label.CharacterCorners(1);
      const float width = last[2].x - first[0].x, height = first[1].y - first[0].y;
      EXPECT_NEAR(first[0].x, expectedLeft(h, width), 1e-3f) << int(h) << int(v);
      EXPECT_NEAR(first[1].y, expectedTop(v, height), 1e-3f) << int(h) << int(v);
      scene->Destroy(label.GetGameObject());
    }
}

TEST_F(TextLayout, ACyrillicTextLaysOutWithTheFontsOwnGlyphs) {
  TextLabel& label = MakeLabel("Уровень 5");
  ASSERT_EQ(label.CharacterCount(), 9);
  const auto& quads = label.Quads();
  ASSERT_EQ(quads.size(), 8u);
  for (char32_t c : std::u32string(U"Уровень")) EXPECT_NE(DefaultFont().GetGlyph(c).index, 0);
  for (const GlyphQuad& q : quads) {
    EXPECT_GT(q.rect.Size().x, 0);
    EXPECT_GT(q.uvMax.x, q.uvMin.x);
    EXPECT_GT(q.uvMax.y, q.uvMin.y);  // v follows the atlas rows downwards
  }
  for (int i = 1; i < 9; ++i) EXPECT_GT(label.CharacterCorners(i)[0].x, label.CharacterCorners(i - 1)[0].x);
  // Two lines: the second one a line height lower, each centred on its own.
  label.SetText("Ж\nжж");
  ASSERT_EQ(label.CharacterCount(), 3);
  EXPECT_NEAR(label.CharacterCorners(0)[0].y - label.CharacterCorners(1)[0].y, DefaultFont().LineHeight() * 100, 1e-3f);
  EXPECT_NEAR(label.CharacterCorners(1)[0].x + label.CharacterCorners(2)[2].x, 0, 1e-3f);
}

TEST_F(TextLayout, TheLayoutIsRebuiltWhenReadAfterAChange) {
  TextLabel& label = MakeLabel("12");
  const std::vector<GlyphQuad>& quads = label.Quads();
  ASSERT_EQ(quads.size(), 2u);
  const float firstLeft = quads[0].rect.min.x;

  // Setting text only marks the label: a glyph no other test uses reaches the atlas when read.
  Font& font = DefaultFont();
  const unsigned version = font.Version();
  label.SetText("12 Ѣ");
  EXPECT_EQ(font.Version(), version);
  EXPECT_EQ(label.CharacterCount(), 4);
  EXPECT_GT(font.Version(), version);
  EXPECT_LT(label.Quads()[0].rect.min.x, firstLeft);  // the longer line starts further left

  label.SetFontSize(50);
  EXPECT_NEAR(label.CharacterCorners(3)[2].x - label.CharacterCorners(3)[0].x, font.GetGlyph(U'Ѣ').advance * 50, 1e-3f);

  // A new screen size that changes the label's box moves the text with it.
  label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
  label.GetGameObject().GetComponent<UiRect>()->SetAnchors({0, 0.5f}, {1, 0.5f});
  label.GetGameObject().GetComponent<UiRect>()->SetSizeDelta({-100, 200});
  EXPECT_NEAR(label.CharacterCorners(0)[0].x, -490, 1e-3f);  // (1080 - 100) / 2 to the left
  Screen::Set(1920, 1080);
  Ui().Layout();
  EXPECT_NEAR(label.CharacterCorners(0)[0].x, -(1920 / (1080.0f / 1920.0f) - 100) / 2, 1e-2f);
}

TEST_F(TextLayout, AWorldLabelIsCentredOnItsOriginInWorldUnits) {
  GameObject& gate = scene->CreateObject("Gate");
  gate.GetTransform().SetPosition({2, 1, 30});
  auto& label = gate.AddComponent<WorldTextLabel>();
  label.SetText("×2");
  ASSERT_EQ(label.CharacterCount(), 2);
  const Quad2 first = label.CharacterCorners(0), last = label.CharacterCorners(1);
  EXPECT_NEAR(first[0].x + last[2].x, 0, 1e-4f);
  EXPECT_NEAR(first[0].y + first[1].y, 0, 1e-4f);
  EXPECT_NEAR(first[1].y - first[0].y, DefaultFont().Ascent() - DefaultFont().Descent(), 1e-4f);
  const vec3 world = gate.GetTransform().TransformPoint(vec3(last[2], 0));
  EXPECT_GT(world.x, 2);
  EXPECT_FLOAT_EQ(world.z, 30);
}

TEST_F(TextLayout, AFontThatCannotBeReadLeavesTheLabelEmptyAndIsReportedOnce) {
  LogCapture log;
  TextLabel& label = MakeLabel("12");
  label.SetFontPath("/nonexistent/NoSuch.ttf");
  EXPECT_EQ(label.CharacterCount(), 0);
  EXPECT_TRUE(label.Quads().empty());
  label.SetText("34");
  EXPECT_EQ(label.CharacterCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("NoSuch.ttf"));
  EXPECT_THROW(Font(std::vector<unsigned char>(64, 7), "junk"), Error);
}

TEST(Utf8, WellFormedSequencesDecodeAndEachBadByteBecomesOneReplacement) {
  struct Case {
    const char* text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"A", U"A"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xD0\x96", U"\u0416"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\x80" "A", U"\uFFFDA"},
      {"\xE2\x82", U"\uFFFD\uFFFD"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},    // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

}  // namespace
