#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Figures/HumanFigure.h"
#include "Figures/TrackTube.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/track/SampledTrack.h"
#include "engine/visual/MeshRenderer.h"

using namespace Figures;
using engine::vec3;
using engine::vec4;
using engine::anim::Animator;
using engine::visual::MeshData;
using engine::visual::MeshDescription;

namespace {

vec3 Face(const MeshData& m, size_t t, int corner) { return m.vertices[m.indices[t * 3 + corner]].position; }
vec3 FaceNormal(const MeshData& m, size_t t) {
  return glm::normalize(glm::cross(Face(m, t, 1) - Face(m, t, 0), Face(m, t, 2) - Face(m, t, 0)));
}

// The renderer culls faces by their winding: a face whose winding disagrees with its normal
// would show a hole in the figure.
TEST(FiguresTest, TheHumansFacesAreWoundAlongTheirNormalsAndItsBoundsHoldRaisedArms) {
  const MeshData m = BuildHumanFigure(2.5f);
  ASSERT_FALSE(m.indices.empty());
  for (size_t t = 0; t < m.indices.size() / 3; ++t) {
    const vec3 n = FaceNormal(m, t);
    for (int k = 0; k < 3; ++k) ASSERT_GT(glm::dot(n, m.vertices[m.indices[t * 3 + k]].normal), 0.99f) << "face " << t;
  }
  float reach = 0;
  for (const auto& v : m.vertices) reach = std::max(reach, glm::distance(v.position, m.boundsCenter));
  EXPECT_NEAR(m.boundsRadius, 1.25f * reach, 1e-4f);
  EXPECT_FLOAT_EQ(m.shadowRadius, 0.3f * 2.5f);
  EXPECT_EQ(m.underside, 0);

  const MeshData none = BuildHumanFigure(-2);
  for (const auto& v : none.vertices) ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
  EXPECT_EQ(none.boundsRadius, 0);
}

// The vertex shader turns each part about its joint: a vertex tagged with the wrong part or
// joint would fly off when the figure runs.
TEST(FiguresTest, TheHumanStandsOnItsFeetWithEveryPartOnItsJoint) {
  const float height = 1.8f;
  const MeshData m = BuildHumanFigure(height);
  float top = 0, bottom = 1e9f;
  for (const auto& v : m.vertices) {
    top = std::max(top, v.position.y);
    bottom = std::min(bottom, v.position.y);
    const auto part = static_cast<BodyPart>(static_cast<int>(v.group));
    ASSERT_NE(part, BodyPart::None);
    if (part == BodyPart::LeftLeg || part == BodyPart::RightLeg) {
      EXPECT_LE(v.position.y, v.pivot.y + 0.05f * height);  // legs hang from the hips
      EXPECT_EQ(part == BodyPart::LeftLeg, v.pivot.x < 0);
    }
    if (part == BodyPart::LeftArm || part == BodyPart::RightArm) {
      EXPECT_EQ(part == BodyPart::LeftArm, v.pivot.x < 0);
    }
    if (part == BodyPart::Head) {
      EXPECT_GE(v.position.y, v.pivot.y - 0.05f * height);
    }
  }
  EXPECT_NEAR(top, height, 1e-4f);
  EXPECT_NEAR(bottom, 0, 1e-6f);
}

TEST(FiguresTest, PosesFollowTheAnimatorStateNames) {
  EXPECT_EQ(PoseForState(Animator::StringToHash("Run")), HumanPose::Run);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Greet")), HumanPose::Greet);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Jump")), HumanPose::Jump);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Flip")), HumanPose::Flip);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Swim")), HumanPose::Swim);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Cheer")), HumanPose::Cheer);
  EXPECT_EQ(PoseForState(Animator::StringToHash("Dance")), HumanPose::Idle);
  EXPECT_EQ(PoseForState(0), HumanPose::Idle);
}

// A track that climbs and turns, so the tube's frames are not the world's axes.
engine::track::SampledTrack Winding() {
  const std::vector<vec3> points{{0, 0, 0}, {0, 0, 10}, {-4, 2, 20}, {3, 3, 32}};
  return engine::track::SampledTrack(points, std::vector<float>{0, 0, 15, 0}, false);
}

TEST(FiguresTest, TheTubeFloorCurvesUpFromTheTrackAroundItsAxis) {
  const auto track = Winding();
  MeshDescription d;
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

TEST(FiguresTest, ATubeWithoutFramesOrRadiusIsEmpty) {
  MeshDescription d;
  EXPECT_TRUE(BuildTrackTube({}, 3, 180, d).indices.empty());
  EXPECT_TRUE(BuildTrackTube(Winding().Frames(), 0, 180, d).indices.empty());
}


// The figure's vertex shader reads its pose, the time in it, the cheer and the height from the
// renderer's nearest animator when the renderer is drawn.
TEST(FiguresTest, TheFiguresParametersComeFromTheNearestEnabledAnimator) {
  engine::Scene scene;
  engine::anim::AnimatorController controller;
  controller.SetStates({{"Cheer", true, 1}, {"Run", true, 1}});
  controller.SetFloatParameters({"CheerType"});
  auto& fan = scene.CreateObject("Fan");
  auto& body = scene.CreateObject("Body");
  body.GetTransform().SetParent(&fan.GetTransform());
  auto& renderer = body.AddComponent<engine::visual::MeshRenderer>();
  renderer.SetMesh({.shape = "Human", .height = 1.5f});
  EXPECT_EQ(HumanFigureParameters(renderer), vec4(0, 0, 0, 1.5f)) << "no animator: idle";

  auto& animator = fan.AddComponent<Animator>();
  animator.SetController(&controller);
  animator.Play(Animator::StringToHash("Cheer"));
  animator.SetFloat(Animator::StringToHash("CheerType"), 1.75f);
  scene.Step(0.25f);
  const vec4 cheering = HumanFigureParameters(renderer);
  EXPECT_EQ(cheering.x, static_cast<float>(HumanPose::Cheer));
  EXPECT_FLOAT_EQ(cheering.y, animator.StateTime());
  EXPECT_GT(cheering.y, 0);
  EXPECT_EQ(cheering.z, 1.75f);
  EXPECT_EQ(cheering.w, 1.5f);

  animator.SetEnabled(false);
  EXPECT_EQ(HumanFigureParameters(renderer), vec4(0, 0, 0, 1.5f)) << "a disabled animator poses nothing";
}

}  // namespace
