#include "Figures/HumanFigure.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/visual/MeshBuilder.h"
#include "engine/visual/MeshRenderer.h"

namespace Figures {

using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {

using engine::visual::MeshBuilder;
using engine::visual::MeshData;

constexpr int CheerType = engine::anim::Animator::StringToHash("CheerType");

// A limb or the torso: a tapered prism from `bottom` to `top` (heights), closed at both ends.
void Segment(MeshBuilder& b, vec3 base, float bottom, float top, float bottomRadius, float topRadius, int sides) {
  const std::array<vec2, 4> profile{vec2{0, bottom}, {bottomRadius, bottom}, {topRadius, top}, {0, top}};
  b.Lathe(base, profile, sides);
}

void SetPart(MeshBuilder& b, BodyPart part, vec3 joint) { b.SetGroup(static_cast<int>(part), joint); }

}  // namespace

MeshData BuildHumanFigure(float height) {
  // Proportions for a figure one unit tall, scaled at the end.
  constexpr float HipY = 0.44f, ShoulderY = 0.72f, NeckY = 0.76f;
  constexpr float LegX = 0.085f, ArmX = 0.205f;
  MeshBuilder b;
  SetPart(b, BodyPart::LeftLeg, {-LegX, HipY, 0});
  Segment(b, {-LegX, 0, 0}, 0, HipY + 0.02f, 0.06f, 0.07f, 6);
  SetPart(b, BodyPart::RightLeg, {LegX, HipY, 0});
  Segment(b, {LegX, 0, 0}, 0, HipY + 0.02f, 0.06f, 0.07f, 6);
  SetPart(b, BodyPart::Torso, {0, HipY, 0});
  Segment(b, {0, 0, 0}, HipY - 0.03f, NeckY, 0.13f, 0.16f, 8);
  SetPart(b, BodyPart::LeftArm, {-ArmX, ShoulderY, 0});
  Segment(b, {-ArmX, 0, 0}, HipY, ShoulderY + 0.03f, 0.045f, 0.055f, 6);
  SetPart(b, BodyPart::RightArm, {ArmX, ShoulderY, 0});
  Segment(b, {ArmX, 0, 0}, HipY, ShoulderY + 0.03f, 0.045f, 0.055f, 6);
  SetPart(b, BodyPart::Head, {0, NeckY, 0});
  b.Sphere({0, 0.87f, 0}, 0.13f, 8, 5);
  MeshData mesh = b.Finish();

  const float s = height > 0 ? height : 0;
  for (auto& v : mesh.vertices) {
    v.position *= s;
    v.pivot *= s;
  }
  mesh.boundsCenter *= s;
  mesh.boundsRadius *= s;
  // A posed figure's raised arms reach a little past the bounds of its standing mesh.
  mesh.boundsRadius *= 1.25f;
  mesh.shadowRadius = 0.3f * s;
  mesh.underside = 0;
  return mesh;
}

MeshData BuildHumanShape(const engine::visual::MeshDescription& description) {
  return BuildHumanFigure(description.height);
}

HumanPose PoseForState(int stateId) {
  using engine::anim::Animator;
  switch (stateId) {
    case Animator::StringToHash("Run"): return HumanPose::Run;
    case Animator::StringToHash("Greet"): return HumanPose::Greet;
    case Animator::StringToHash("Jump"): return HumanPose::Jump;
    case Animator::StringToHash("Flip"): return HumanPose::Flip;
    case Animator::StringToHash("Swim"): return HumanPose::Swim;
    case Animator::StringToHash("Cheer"): return HumanPose::Cheer;
    default: return HumanPose::Idle;
  }
}

vec4 HumanFigureParameters(const engine::visual::MeshRenderer& renderer) {
  const float height = renderer.Mesh().height;
  const auto* animator = renderer.GetGameObject().GetComponentInParent<engine::anim::Animator>();
  if (!animator || !animator->Enabled()) return {0, 0, 0, height};
  return {static_cast<float>(PoseForState(animator->StateId())), animator->StateTime(), animator->GetFloat(CheerType),
          height};
}

}  // namespace Figures
