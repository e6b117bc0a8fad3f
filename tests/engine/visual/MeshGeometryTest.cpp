#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/track/SampledTrack.h"
#include "engine/visual/HumanFigure.h"
#include "engine/visual/ProceduralMeshes.h"

using namespace engine;
using namespace engine::visual;

namespace {

vec3 Face(const MeshData& m, size_t t, int corner) { return m.vertices[m.indices[t * 3 + corner]].position; }
vec3 FaceNormal(const MeshData& m, size_t t) {
  return glm::normalize(glm::cross(Face(m, t, 1) - Face(m, t, 0), Face(m, t, 2) - Face(m, t, 0)));
}
vec3 Centroid(const MeshData& m, size_t t) { return (Face(m, t, 0) + Face(m, t, 1) + Face(m, t, 2)) / 3.0f; }

struct ShapeCase {
  std::string name;
  MeshDescription description;
  bool convex;
};

MeshDescription Shape(MeshShape shape) {
  MeshDescription d;
  d.shape = shape;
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
      {"box", Shape(MeshShape::Box), true},          {"sphere", Shape(MeshShape::Sphere), true},
      {"capsule", Shape(MeshShape::Capsule), true},  {"cylinder", Shape(MeshShape::Cylinder), true},
      {"ring", Shape(MeshShape::Ring), false},       {"human", Shape(MeshShape::Human), false},
      {"plane", Shape(MeshShape::Plane), false},     {"quad", Shape(MeshShape::Quad), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshData m = BuildShape(c.description);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t t = 0; t < m.indices.size() / 3; ++t) {
      const vec3 n = FaceNormal(m, t);
      for (int k = 0; k < 3; ++k) {
        ASSERT_GT(glm::dot(n, m.vertices[m.indices[t * 3 + k]].normal), 0.99f) << "face " << t;
      }
      if (c.convex) {
        ASSERT_GT(glm::dot(n, Centroid(m, t) - m.boundsCenter), 0) << "face " << t;
      }
    }
    for (const auto& v : m.vertices) {
      ASSERT_LE(glm::distance(v.position, m.boundsCenter), m.boundsRadius + 1e-4f);
    }
  }
}

TEST(MeshGeometryTest, FlatShapesFaceTheirWayAndBoxesHaveTheirSize) {
  const MeshData plane = BuildShape(Shape(MeshShape::Plane));
  for (const auto& v : plane.vertices) EXPECT_EQ(v.normal, vec3(0, 1, 0));
  const MeshData quad = BuildShape(Shape(MeshShape::Quad));
  for (const auto& v : quad.vertices) EXPECT_EQ(v.normal, vec3(0, 0, -1));

  const MeshData box = BuildShape(Shape(MeshShape::Box));
  vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : box.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_EQ(hi - lo, vec3(2, 1, 0.5f));
  EXPECT_EQ(box.boundsCenter, vec3(0));
}

TEST(MeshGeometryTest, OutOfRangeSizesStayFiniteAndSegmentsStayWithinTheirLimits) {
  MeshDescription wild = Shape(MeshShape::Sphere);
  wild.segments = 100000;
  MeshDescription most = Shape(MeshShape::Sphere);
  most.segments = MeshDescription::MaxSegments;
  EXPECT_EQ(BuildShape(wild).vertices.size(), BuildShape(most).vertices.size());

  for (MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder,
                          MeshShape::Plane, MeshShape::Quad, MeshShape::Ring, MeshShape::Human}) {
    MeshDescription d = Shape(shape);
    d.size = vec3(-1);
    d.radius = d.height = d.innerRadius = -2;
    d.segments = -5;
    const MeshData m = BuildShape(d);
    for (const auto& v : m.vertices) {
      ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
    }
    EXPECT_TRUE(std::isfinite(m.boundsRadius));
  }
}

// The vertex shader turns each part about its joint: a vertex tagged with the wrong part or
// joint would fly off when the figure runs.
TEST(MeshGeometryTest, TheHumanStandsOnItsFeetWithEveryPartOnItsJoint) {
  const float height = 1.8f;
  const MeshData m = BuildHumanFigure(height);
  float top = 0, bottom = 1e9f;
  for (const auto& v : m.vertices) {
    top = std::max(top, v.position.y);
    bottom = std::min(bottom, v.position.y);
    const auto part = static_cast<BodyPart>(static_cast<int>(v.part));
    ASSERT_NE(part, BodyPart::None);
    if (part == BodyPart::LeftLeg || part == BodyPart::RightLeg) {
      EXPECT_LE(v.position.y, v.joint.y + 0.05f * height);  // legs hang from the hips
      EXPECT_EQ(part == BodyPart::LeftLeg, v.joint.x < 0);
    }
    if (part == BodyPart::LeftArm || part == BodyPart::RightArm) {
      EXPECT_EQ(part == BodyPart::LeftArm, v.joint.x < 0);
    }
    if (part == BodyPart::Head) {
      EXPECT_GE(v.position.y, v.joint.y - 0.05f * height);
    }
  }
  EXPECT_NEAR(top, height, 1e-4f);
  EXPECT_NEAR(bottom, 0, 1e-6f);
}

TEST(MeshGeometryTest, PosesFollowTheAnimatorStateNames) {
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Run")), HumanPose::Run);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Greet")), HumanPose::Greet);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Jump")), HumanPose::Jump);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Flip")), HumanPose::Flip);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Swim")), HumanPose::Swim);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Cheer")), HumanPose::Cheer);
  EXPECT_EQ(PoseForState(anim::Animator::StringToHash("Dance")), HumanPose::Idle);
  EXPECT_EQ(PoseForState(0), HumanPose::Idle);
}

// A track that climbs and turns, so the tube's frames are not the world's axes.
track::SampledTrack Winding() {
  const std::vector<vec3> points{{0, 0, 0}, {0, 0, 10}, {-4, 2, 20}, {3, 3, 32}};
  return track::SampledTrack(points, std::vector<float>{0, 0, 15, 0}, false);
}

TEST(MeshGeometryTest, TheTubeFloorCurvesUpFromTheTrackAroundItsAxis) {
  const auto track = Winding();
  MeshDescription d;
  d.shape = MeshShape::TrackTube;
  d.segments = 12;
  const float radius = 3, arc = 180;
  const MeshData m = BuildTrackTube(track.Frames(), radius, arc, d);
  ASSERT_FALSE(m.indices.empty());

  // The smooth floor comes first, a ring of segments + 1 vertices per frame used: each lies on
  // the circle around the axis above its track point, its normal towards the axis, u across the
  // arc and the middle one on the track itself.
  const size_t row = 13;
  const auto& first = track.Frames().front();
  const vec3 axis = first.position + first.up * radius;
  for (size_t j = 0; j < row; ++j) {
    const auto& v = m.vertices[j];
    EXPECT_NEAR(glm::distance(v.position, axis), radius, 1e-4f);
    EXPECT_GT(glm::dot(v.normal, glm::normalize(axis - v.position)), 0.999f);
    EXPECT_FLOAT_EQ(v.uv.x, static_cast<float>(j) / 12.0f);
  }
  EXPECT_NEAR(glm::distance(m.vertices[row / 2].position, first.position), 0, 1e-4f);
  float longestV = 0;
  for (const auto& v : m.vertices) longestV = std::max(longestV, v.uv.y);
  EXPECT_NEAR(longestV, track.Length(), 1e-3);
  for (size_t t = 0; t < m.indices.size() / 3; ++t) {
    const vec3 n = FaceNormal(m, t);
    ASSERT_GT(glm::dot(n, m.vertices[m.indices[t * 3]].normal), 0.5f) << "face " << t;
  }
}

TEST(MeshGeometryTest, ATubeWithoutFramesOrRadiusIsEmpty) {
  MeshDescription d;
  d.shape = MeshShape::TrackTube;
  EXPECT_TRUE(BuildTrackTube({}, 3, 180, d).indices.empty());
  EXPECT_TRUE(BuildTrackTube(Winding().Frames(), 0, 180, d).indices.empty());
  EXPECT_TRUE(BuildShape(d).indices.empty());
}

}  // namespace
