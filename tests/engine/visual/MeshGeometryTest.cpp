/*
 * Checks the meshes that BuildShape makes from a MeshDescription: their winding, normals, bounds,
 * size limits, underside and shadow radius. Most tests start from the one uneven set of sizes that
 * Shape fills in, so a builder that mixes up two measures gives a wrong number. The helpers below
 * it rebuild each triangle from the index list, three indices to a face, and the tests compare
 * that geometry with the normals and bounds stored in the mesh. MeshShapes is the table of shapes
 * by name, which one test extends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/visual/MeshShapes.h"
#include "engine/visual/ProceduralMeshes.h"

using namespace engine;
using namespace engine::visual;

namespace {

vec3 Face(const MeshData& m, size_t t, int corner) { return m.vertices[m.indices[t * 3 + corner]].position; }
// The cross product of the two edges leaving corner 0, so the order of the corners decides its
// sign. A triangle without area gives NaN here, which fails the comparisons below instead of
// slipping through.
vec3 FaceNormal(const MeshData& m, size_t t) {
  return glm::normalize(glm::cross(Face(m, t, 1) - Face(m, t, 0), Face(m, t, 2) - Face(m, t, 0)));
}
vec3 Centroid(const MeshData& m, size_t t) { return (Face(m, t, 0) + Face(m, t, 1) + Face(m, t, 2)) / 3.0f; }

struct ShapeCase {
  std::string name;
  MeshDescription description;
  // Only for these shapes must each face point away from the centre; on a flat one that dot
  // product would be zero.
  bool convex;
};

MeshDescription Shape(std::string shape) {
  MeshDescription d;
  d.shape = std::move(shape);
  d.size = {2, 1, 0.5f};
  d.radius = 0.8f;
  d.height = 2.5f;
  d.innerRadius = 0.5f;
  d.segments = 9;
  return d;
}

// The renderer culls faces by their winding: a face whose winding disagrees with its normal, or
// a convex shape with a face turned inwards, would show holes.
TEST(MeshGeometryTest, FacesAreWoundAlongTheirNormalsAndConvexShapesFaceOutwards) {
  const std::vector<ShapeCase> cases = {
      {"box", Shape("Box"), true},          {"sphere", Shape("Sphere"), true},
      {"capsule", Shape("Capsule"), true},  {"cylinder", Shape("Cylinder"), true},
      {"ring", Shape("Ring"), false},
      {"plane", Shape("Plane"), false},     {"quad", Shape("Quad"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshData m = BuildShape(c.description);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t t = 0; t < m.indices.size() / 3; ++t) {
      const vec3 n = FaceNormal(m, t);
      for (int k = 0; k < 3; ++k) {
        // 0.99 allows about 8 degrees, so each corner must carry nearly the flat normal of its own
        // face.
        ASSERT_GT(glm::dot(n, m.vertices[m.indices[t * 3 + k]].normal), 0.99f) << "face " << t;
      }
      if (c.convex) {
        ASSERT_GT(glm::dot(n, Centroid(m, t) - m.boundsCenter), 0) << "face " << t;
      }
    }
    for (const auto& v : m.vertices) {
      // The small margin is for rounding, since the farthest vertex may lie right on the bounding
      // sphere.
      ASSERT_LE(glm::distance(v.position, m.boundsCenter), m.boundsRadius + 1e-4f);
    }
  }
}

TEST(MeshGeometryTest, FlatShapesFaceTheirWayAndBoxesHaveTheirSize) {
  const MeshData plane = BuildShape(Shape("Plane"));
  for (const auto& v : plane.vertices) EXPECT_EQ(v.normal, vec3(0, 1, 0));
  const MeshData quad = BuildShape(Shape("Quad"));
  for (const auto& v : quad.vertices) EXPECT_EQ(v.normal, vec3(0, 0, -1));

  const MeshData box = BuildShape(Shape("Box"));
  // Starting from reversed extremes lets the first vertex replace both.
  vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : box.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Halves of 2, 1 and 0.5 are exact in binary, so the sizes can be compared without a tolerance.
  EXPECT_EQ(hi - lo, vec3(2, 1, 0.5f));
  EXPECT_EQ(box.boundsCenter, vec3(0));
}

TEST(MeshGeometryTest, OutOfRangeSizesStayFiniteAndSegmentsStayWithinTheirLimits) {
  MeshDescription wild = Shape("Sphere");
  wild.segments = 100000;
  MeshDescription most = Shape("Sphere");
  most.segments = MeshDescription::MaxSegments;
  // Equal vertex counts show that 100000 segments were cut down to MaxSegments.
  EXPECT_EQ(BuildShape(wild).vertices.size(), BuildShape(most).vertices.size());

  for (const char* shape : {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad", "Ring"}) {
    MeshDescription d = Shape(shape);
    d.size = vec3(-1);
    d.radius = d.height = d.innerRadius = -2;
    d.segments = -5;
    const MeshData m = BuildShape(d);
    for (const auto& v : m.vertices) {
      // One NaN or infinite coordinate makes the whole sum non-finite, so a single check covers
      // all three.
      ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
    }
    EXPECT_TRUE(std::isfinite(m.boundsRadius));
  }
}

TEST(MeshGeometryTest, AShapeNobodyAddedOrOneMadeAlongATrackGivesNoMeshWithoutOne) {
  MeshDescription d;
  d.shape = "Hexagon";
  EXPECT_TRUE(BuildShape(d).indices.empty());
  MeshShapes::AddAlongTrack("TestRail", [](const track::Track&, const MeshDescription& m) { return BuildBox(m); });
  d.shape = "TestRail";
  // The registered builder would return a box, so an empty mesh shows that it was not called
  // without a track.
  EXPECT_TRUE(BuildShape(d).indices.empty());
  ASSERT_NE(MeshShapes::Find("TestRail"), nullptr);
  EXPECT_NE(MeshShapes::Find("TestRail")->buildAlongTrack, nullptr);
  MeshShapes::Add("TestBlock", BuildBox);
  d.shape = "TestBlock";
  EXPECT_EQ(BuildShape(d).vertices.size(), BuildShape(MeshDescription{}).vertices.size());
}

// The round shadow sits under the shape's lowest point, whatever its sizes.
TEST(MeshGeometryTest, EveryShapeKnowsHowFarBelowItsOriginItsUndersideLies) {
  // With the sizes from Shape, the box and quad reach half of size.y down (1 / 2), the sphere and
  // ring their radius, and the capsule and cylinder half their height (2.5 / 2).
  const std::vector<std::pair<std::string, float>> cases = {{"Box", 0.5f},     {"Sphere", 0.8f}, {"Capsule", 1.25f},
                                                            {"Cylinder", 1.25f}, {"Plane", 0},     {"Quad", 0.5f},
                                                            {"Ring", 0.8f}};
  for (const auto& [name, underside] : cases) {
    SCOPED_TRACE(name);
    const MeshData m = BuildShape(Shape(name));
    EXPECT_FLOAT_EQ(m.underside, underside);
    EXPECT_FLOAT_EQ(m.shadowRadius, 0.7f * m.boundsRadius);
  }
}

}  // namespace
