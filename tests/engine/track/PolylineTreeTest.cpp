/*
 * Holds the tree's Find to exactly the answer of BruteForceFind, for lines of 2 to 130 points and
 * for starting hints inside and outside the range of pieces. Brute force is the reference there,
 * so a fault shared by both searches would pass the first test. The second test names the winning
 * piece itself for points that are equally near to several, and the third fixes the answer for a
 * NaN query and for lines without pieces, where piece is -1.
 */
#include "engine/track/PolylineTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"

using namespace engine;
using namespace engine::track;

namespace {

// Compares with exact equality, floats included, so a result that is merely close fails.
void ExpectSame(const PolylineTree::Nearest& actual, const PolylineTree::Nearest& expected, const std::string& what) {
  EXPECT_EQ(actual.piece, expected.piece) << what;
  EXPECT_EQ(actual.along, expected.along) << what;
  EXPECT_EQ(actual.squared, expected.squared) << what;
}

// A wobbly line of `count` points: the sizes around whole and partial leaves, and around whole
// and partial levels of the tree.
std::vector<vec3> Wobbly(int count) {
  std::vector<vec3> points;
  for (int i = 0; i < count; ++i) {
    const float s = static_cast<float>(i);
    points.push_back({3 * std::sin(0.4f * s), std::cos(0.3f * s), 0.7f * s});
  }
  return points;
}

TEST(PolylineTreeTest, EverySizeAndEveryHintFindWhatBruteForceFinds) {
  Random::Seed(3);
  for (int count : {2, 3, 4, 5, 6, 9, 17, 18, 33, 64, 65, 130}) {
    const std::vector<vec3> points = Wobbly(count);
    const PolylineTree tree(points);
    ASSERT_EQ(tree.PieceCount(), count - 1);
    const float length = 0.7f * static_cast<float>(count);
    for (int i = 0; i < 40; ++i) {
      // Near the line, and now and then far from it.
      const float reach = i % 8 == 0 ? 500.0f : 5.0f;
      const vec3 p(Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, length + reach));
      const PolylineTree::Nearest expected = tree.BruteForceFind(p);
      const std::string what = std::to_string(count) + " points, query " + std::to_string(i);
      ExpectSame(tree.Find(p), expected, what);
      // A line of count points has pieces 0 to count - 2, so -1, count - 1 and count are hints
      // that name no piece. They must not change the answer either.
      for (int hint = -1; hint <= count; ++hint)
        ExpectSame(tree.Find(p, hint), expected, what + ", hint " + std::to_string(hint));
    }
  }
}

TEST(PolylineTreeTest, AnExactTieGoesToTheEarlierPieceWhereverTheSearchStarts) {
  struct Case {
    const char* what;
    std::vector<vec3> points;
    vec3 point;
    int piece;
  };
  std::vector<vec3> parallel;  // out along x = -1 and back along x = +1
  for (int z = 0; z <= 10; ++z) parallel.push_back({-1, 0, static_cast<float>(z)});
  for (int z = 10; z >= 0; --z) parallel.push_back({1, 0, static_cast<float>(z)});
  std::vector<vec3> crossing;  // along z, then back across its own point (0, 0, 5)
  for (int z = 0; z <= 10; ++z) crossing.push_back({0, 0, static_cast<float>(z)});
  for (vec3 p : {vec3(3, 0, 8), vec3(1, 0, 5), vec3(-1, 0, 5), vec3(-3, 0, 2)}) crossing.push_back(p);
  const Case cases[] = {
      {"two ways one unit to each side", parallel, {0, 0, 4.5f}, 4},
      // Three pieces pass through the point: the end of piece 4, the start of 5, and piece 12.
      {"a way crossing itself", crossing, {0, 0, 5}, 4},
  };
  for (const Case& c : cases) {
    const PolylineTree tree(c.points);
    // In the first case pieces 4 and 16 both lie at squared distance 1 from (0, 0, 4.5). The
    // reference has to pick the lower index before Find is held to the same choice.
    ASSERT_EQ(tree.BruteForceFind(c.point).piece, c.piece) << c.what;
    EXPECT_EQ(tree.Find(c.point).piece, c.piece) << c.what;
    for (int hint = 0; hint < tree.PieceCount(); ++hint)
      EXPECT_EQ(tree.Find(c.point, hint).piece, c.piece) << c.what << ", hint " << hint;
  }
}

TEST(PolylineTreeTest, NothingIsNearAPointWithANaNCoordinateOrAnEmptyLine) {
  const PolylineTree tree(Wobbly(20));
  const vec3 nan(std::nanf(""), 0, 0);
  EXPECT_EQ(tree.Find(nan).piece, -1);
  EXPECT_EQ(tree.Find(nan, 5).piece, -1);
  EXPECT_EQ(tree.BruteForceFind(nan).piece, -1);

  // One point makes no piece either: n points give n - 1 pieces, and an empty list gives 0 rather
  // than -1.
  for (const std::vector<vec3>& points : {std::vector<vec3>{}, std::vector<vec3>{{1, 2, 3}}}) {
    const PolylineTree empty(points);
    EXPECT_EQ(empty.PieceCount(), 0);
    EXPECT_EQ(empty.Find({0, 0, 0}).piece, -1);
    EXPECT_EQ(empty.Find({0, 0, 0}, 3).piece, -1);
  }
}

}  // namespace
