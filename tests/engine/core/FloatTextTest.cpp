/*
 * Checks that a float's text is as short as expected for chosen values, and that reading it back
 * gives the same float for a wide sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/FloatText.h"

namespace {

// The sign of negative zero is kept, and a third needs eight digits to read back exactly.
TEST(FloatTextTest, WritesTheShortestTextThatReadsBackExactly) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"}, {1.0f, "1"}, {-2.5f, "-2.5"}, {0.0f, "0"}, {-0.0f, "-0"}, {1.0f / 3.0f, "0.33333334"}, {270.0f, "270"}, {1e10f, "1e+10"}, {123456.5f, "123456.5"},
               {16777216.0f, "16777216"}, {1e-5f, "1e-05"}, {std::numeric_limits<float>::infinity(), "inf"}};
  for (const auto& c : cases) EXPECT_EQ(engine::ShortestFloatText(c.value), c.text) << c.text;
}

// The loop ends below 0x7F800000, the bits of infinity, so it covers non-negative finite values,
// about 112 for each exponent.
TEST(FloatTextTest, EveryTextReadsBackAsTheSameBits) {
  // Floats spread over every exponent, subnormals and the largest included.
  for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 0x00012345u) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    const std::string text = engine::ShortestFloatText(v);
    const float back = std::strtof(text.c_str(), nullptr);
    std::uint32_t backBits;
    std::memcpy(&backBits, &back, sizeof back);
    // Comparing bits is stricter than comparing floats, where 0 equals -0.
    ASSERT_EQ(backBits, bits) << text;
  }
  // The loop's stride steps over the largest finite float, so it is checked separately.
  EXPECT_EQ(std::strtof(engine::ShortestFloatText(std::numeric_limits<float>::max()).c_str(), nullptr),
            std::numeric_limits<float>::max());
}

}  // namespace
