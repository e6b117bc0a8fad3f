/*
 * Checks small helpers: range arithmetic on floats, the pitch angle read from a transform, and
 * typed properties backed by the stored preferences. The arithmetic tests need no fixture, the
 * pitch test needs a scene for its transform, and the property tests open the store anew for each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tools/MathExtension.h"
#include "Tools/PlayerPrefsProperty.h"
#include "engine/core/Prefs.h"
#include "tests/support/SceneFixture.h"

using Tools::IncludeBorder;
using Tools::MathExtension;

TEST(MathExtension, RemapIsUnclampedAndFollowsReversedRanges) {
  struct Row {
    float value, from1, to1, from2, to2, expected;
  };
  // 15 on 0 to 10 maps to 150 on 0 to 100, as nothing is clamped. A target range may run
  // downwards: 1 on 1 to 100 gives 1.8 and 100 gives 1.3.
  for (const Row& r : {Row{5, 0, 10, 0, 100, 50}, Row{15, 0, 10, 0, 100, 150}, Row{1, 1, 100, 1.8f, 1.3f, 1.8f},
                       Row{100, 1, 100, 1.8f, 1.3f, 1.3f}, Row{100, 1, 100, 2, 8, 8}})
    EXPECT_FLOAT_EQ(MathExtension::Remap(r.value, r.from1, r.to1, r.from2, r.to2), r.expected) << r.value;
}

TEST(MathExtension, IsInRangeBorders) {
  struct Row {
    float value;
    IncludeBorder border;
    bool expected;
  };
  // The range is 1 to 2: Min admits the 1, Max the 2 and All both, while 1.5 passes with each
  // setting. Ordered comparisons with NaN are false, so it is outside even with All.
  for (const Row& r : {Row{1, IncludeBorder::None, false}, Row{1, IncludeBorder::Min, true}, Row{1, IncludeBorder::Max, false},
                       Row{2, IncludeBorder::Max, true}, Row{2, IncludeBorder::Min, false}, Row{2, IncludeBorder::All, true},
                       Row{1.5f, IncludeBorder::None, true}, Row{1.5f, IncludeBorder::Min, true},
                       Row{1.5f, IncludeBorder::Max, true}, Row{1.5f, IncludeBorder::All, true},
                       Row{std::numeric_limits<float>::quiet_NaN(), IncludeBorder::All, false}})
    EXPECT_EQ(MathExtension::IsInRange(r.value, 1, 2, r.border), r.expected) << r.value << " " << int(r.border);
  try {
    // A value that matches none of the borders must throw rather than count as in or out.
    MathExtension::IsInRange(1, 1, 2, static_cast<IncludeBorder>(4));
    FAIL();
  } catch (const engine::Error& e) {
    EXPECT_STREQ(e.what(), "Invalid bound. ");
  }
}

class PitchTest : public testing_support::SceneFixture {};

TEST_F(PitchTest, XEulerAnglesInDegreesReadsNoseDownAsPositive) {
  auto& t = scene->CreateObject("Diver").GetTransform();
  struct Row {
    engine::vec3 euler;
    float expected;
  };
  for (const Row& r : {Row{{0, 0, 0}, 0}, Row{{30, 0, 0}, 30}, Row{{90, 0, 0}, 90}, Row{{-90, 0, 0}, -90}}) {
    t.SetLocalEulerAngles(r.euler);
    EXPECT_NEAR(MathExtension::XEulerAnglesInDegrees(t), r.expected, 1e-3f) << r.euler.x;
  }
  t.SetLocalEulerAngles({180, 0, 0});  // along -z, upside down after half a forward flip
  // Turns of 180 and -180 degrees are the same rotation, so only the size is checked.
  EXPECT_NEAR(std::abs(MathExtension::XEulerAnglesInDegrees(t)), 180, 1e-3f);
}

class StoredProperty : public ::testing::Test {
 protected:
  StoredProperty() { engine::Prefs::Open({}); }
};

TEST_F(StoredProperty, ValuesLiveInTheStoreNotInTheObject) {
  Tools::PlayerPrefsProperty<int> a("Coins", 7);
  Tools::PlayerPrefsProperty<int> b("Coins", 9);
  // Each object falls back on its own default while the key is absent; once one stores 5, both
  // read 5.
  EXPECT_EQ(a.Value(), 7);
  EXPECT_EQ(b.Value(), 9);  // reading stored nothing
  EXPECT_FALSE(engine::Prefs::HasKey("Coins"));
  a.SetValue(5);
  EXPECT_EQ(a.Value(), 5);
  EXPECT_EQ(b.Value(), 5);

  Tools::PlayerPrefsProperty<bool> flag("Flag", true);
  EXPECT_TRUE(flag.Value());  // default true with nothing stored
  engine::Prefs::SetInt("Flag", 2);
  EXPECT_FALSE(flag.Value());  // only 1 reads as true
  flag.SetValue(true);
  EXPECT_EQ(engine::Prefs::GetInt("Flag"), 1);

  Tools::PlayerPrefsProperty<std::string> name("Name", "none");
  EXPECT_EQ(name.Value(), "none");
  name.SetValue("Аня");
  EXPECT_EQ(name.Value(), "Аня");
}

TEST_F(StoredProperty, UnsupportedTypesFailAtFirstUseWithTheRuntimeName) {
  Tools::PlayerPrefsProperty<float> f("Speed", 1.5f);  // creating it is fine
  try {
    (void)f.Value();
    FAIL();
  } catch (const engine::Error& e) {
    EXPECT_STREQ(e.what(), "Not implemented for type System.Single");
  }
  // Writing fails as well and leaves no key behind.
  EXPECT_THROW(f.SetValue(2), engine::Error);
  EXPECT_FALSE(engine::Prefs::HasKey("Speed"));
}
