/*
 * Checks the shape geometry in two independent ways. A table of hand-placed pairs states whether
 * each overlaps, and random segments compare the computed distances with the best found by
 * sampling many points. Both build their boxes through the same helper and need no scene or
 * physics world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Shapes.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Takes the full edge lengths and stores half of them, so vec3(2) gives a box reaching 1 from its
// centre along each of its own axes. The angles are in degrees and become a rotation matrix.
BoxShape Box(vec3 center, vec3 size, vec3 eulerDegrees = vec3(0)) {
  return {center, glm::mat3_cast(math::EulerToQuat(eulerDegrees)), 0.5f * size};
}

struct Case {
  const char* what;
  Shape a, b;
  bool overlap;
};

}  // namespace

TEST(Shapes, OverlapTable) {
  // Touching counts as overlapping: two unit spheres 2 apart meet, at 2.01 they do not. The sphere
  // off the corner is 0.6 away on x and on y, less than its radius 0.8 on either axis, yet the
  // corner itself is about 0.85 away. The crossed boxes each reach √2 along z, 2.83 together, so
  // they meet at 2.7 and not at 3.
  const Case cases[] = {
      {"spheres touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
      {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.01f, 0, 0}, 1}, false},
      {"sphere off a box corner", SphereShape{{1.6f, 1.6f, 0}, 0.8f}, Box({0, 0, 0}, vec3(2)), false},
      {"sphere at a face", SphereShape{{1.7f, 0, 0}, 0.8f}, Box({0, 0, 0}, vec3(2)), true},
      // Turned 45° about z, the box reaches √2 along x.
      {"sphere at a turned box's corner", SphereShape{{1.9f, 0, 0}, 0.6f}, Box({0, 0, 0}, vec3(2), {0, 0, 45}), true},
      {"sphere beside a turned box", SphereShape{{1.5f, 1.5f, 0}, 0.6f}, Box({0, 0, 0}, vec3(2), {0, 0, 45}), false},
      {"sphere beside a capsule's middle", SphereShape{{1.4f, 0, 0}, 0.5f}, CapsuleShape{{0, -2, 0}, {0, 2, 0}, 1}, true},
      {"sphere past a capsule's cap", SphereShape{{0, 3.6f, 0}, 0.5f}, CapsuleShape{{0, -2, 0}, {0, 2, 0}, 1}, false},
      {"crossing capsules", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.3f}, CapsuleShape{{0, -2, 0.5f}, {0, 2, 0.5f}, 0.3f}, true},
      {"crossing capsules apart", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.3f}, CapsuleShape{{0, -2, 0.7f}, {0, 2, 0.7f}, 0.3f}, false},
      {"parallel capsules", CapsuleShape{{0, 0, 0}, {0, 4, 0}, 0.5f}, CapsuleShape{{0.9f, 1, 0}, {0.9f, 5, 0}, 0.5f}, true},
      {"capsules end to end", CapsuleShape{{0, 0, 0}, {0, 4, 0}, 0.5f}, CapsuleShape{{0, 5.1f, 0}, {0, 8, 0}, 0.5f}, false},
      {"boxes apart on a face axis", Box({0, 0, 0}, vec3(2)), Box({2.1f, 0, 0}, vec3(2)), false},
      {"boxes sharing a face", Box({0, 0, 0}, vec3(2)), Box({2, 0, 0}, vec3(2)), true},
      {"turned box's edge into a face", Box({0, 0, 0}, vec3(2)), Box({2.3f, 0, 0}, vec3(2), {0, 45, 0}), true},
      // Edge against crossed edge: no face axis separates these, only the edges' cross product.
      {"crossed edges apart", Box({0, 0, 0}, vec3(2), {0, 45, 0}), Box({0, 0, 3.0f}, vec3(2), {45, 0, 0}), false},
      {"crossed edges meeting", Box({0, 0, 0}, vec3(2), {0, 45, 0}), Box({0, 0, 2.7f}, vec3(2), {45, 0, 0}), true},
      {"capsule through a box", CapsuleShape{{-5, 0.5f, 0}, {5, 0.5f, 0}, 0.1f}, Box({0, 0, 0}, vec3(2)), true},
      {"capsule past a box's edge", CapsuleShape{{-5, 1.5f, 1.5f}, {5, 1.5f, 1.5f}, 0.6f}, Box({0, 0, 0}, vec3(2)), false},
      {"capsule along a turned box's edge", CapsuleShape{{1.6f, -5, 0}, {1.6f, 5, 0}, 0.25f}, Box({0, 0, 0}, vec3(2), {0, 45, 0}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.what;
    // The answer must not depend on which shape comes first, so each pair is also asked the other
    // way round.
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << c.what << " (swapped)";
    // Checked in one direction only: bounds may overlap while the shapes are apart, as with the
    // sphere off the box corner.
    if (c.overlap) {
      EXPECT_TRUE(Bounds(c.a).Overlaps(Bounds(c.b))) << c.what << ": bounds must not cull it";
    }
  }
}

TEST(Shapes, SegmentDistancesMatchADenseSearch) {
  // A fixed seed gives the same hundred rounds on every run, so a failing round can be repeated.
  Random::Seed(99);
  auto pointBoxDistance = [](const BoxShape& box, vec3 p) { return glm::distance(ClosestPointOnBox(box, p), p); };
  for (int round = 0; round < 100; ++round) {
    const BoxShape box = Box(Random::InsideUnitSphere(), vec3(Random::Range(0.2f, 2.0f), Random::Range(0.2f, 2.0f),
                                                              Random::Range(0.2f, 2.0f)),
                             {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
    const vec3 a = Random::InsideUnitSphere() * 3.0f, b = Random::InsideUnitSphere() * 3.0f;
    const vec3 q0 = Random::InsideUnitSphere() * 3.0f, q1 = Random::InsideUnitSphere() * 3.0f;
    float boxBest = 1e9f, segBest = 1e9f;
    // Segment ends lie within 3 of the origin, so a segment is at most 6 long. A thousand steps
    // put a sample within 0.003 of the closest point, inside the 0.01 allowed below; 150 steps on
    // two segments miss by at most 0.02 each, inside 0.05.
    constexpr int Samples = 1000, Grid = 150;
    for (int i = 0; i <= Samples; ++i)
      boxBest = std::min(boxBest, pointBoxDistance(box, glm::mix(a, b, float(i) / Samples)));
    for (int i = 0; i <= Grid; ++i)
      for (int j = 0; j <= Grid; ++j)
        segBest = std::min(segBest, glm::distance(glm::mix(a, b, float(i) / Grid), glm::mix(q0, q1, float(j) / Grid)));
    const float boxExact = std::sqrt(SegmentBoxDistanceSquared(a, b, box));
    // Sampling can only overestimate the minimum, so the exact distance may not exceed it beyond
    // rounding. The second bound catches a distance that comes out too small.
    EXPECT_LE(boxExact, boxBest + 1e-4f) << "round " << round;
    EXPECT_GE(boxExact, boxBest - 0.01f) << "round " << round;
    const float segExact = std::sqrt(SegmentSegmentDistanceSquared(a, b, q0, q1));
    EXPECT_LE(segExact, segBest + 1e-4f) << "round " << round;
    EXPECT_GE(segExact, segBest - 0.05f) << "round " << round;
  }
}
