#include "Figures/HumanFigure.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Figures/FigureShaders.h"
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

// Proportions for a figure one unit tall, scaled to its height.
constexpr float HipY = 0.44f, ShoulderY = 0.72f, NeckY = 0.76f;
constexpr float LegX = 0.085f, ArmX = 0.205f;
constexpr float HeadY = 0.87f, HeadRadius = 0.13f;
// A limb or the torso: a tapered prism from its bottom to its top (heights).
struct Taper {
  float bottom, top, bottomRadius, topRadius;
};
constexpr Taper Leg{0, HipY + 0.02f, 0.06f, 0.07f};
constexpr Taper Torso{HipY - 0.03f, NeckY, 0.13f, 0.16f};
constexpr Taper Arm{HipY, ShoulderY + 0.03f, 0.045f, 0.055f};
// Sides around the limbs and the torso, segments and rings of the head.
constexpr int LimbSides = 6, TorsoSides = 8, HeadSegments = 8, HeadRings = 5;

// The names of the parts and poses as the vertex shader knows them; a pose is chosen by the
// animator state of its name.
constexpr std::array<std::pair<const char*, BodyPart>, 6> PartNames{{{"Torso", BodyPart::Torso},
                                                                     {"Head", BodyPart::Head},
                                                                     {"LeftArm", BodyPart::LeftArm},
                                                                     {"RightArm", BodyPart::RightArm},
                                                                     {"LeftLeg", BodyPart::LeftLeg},
                                                                     {"RightLeg", BodyPart::RightLeg}}};
constexpr std::array<std::pair<const char*, HumanPose>, 7> PoseNames{{{"Idle", HumanPose::Idle},
                                                                      {"Run", HumanPose::Run},
                                                                      {"Greet", HumanPose::Greet},
                                                                      {"Jump", HumanPose::Jump},
                                                                      {"Flip", HumanPose::Flip},
                                                                      {"Swim", HumanPose::Swim},
                                                                      {"Cheer", HumanPose::Cheer}}};
constexpr auto PoseStates = [] {
  std::array<int, PoseNames.size()> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = engine::anim::Animator::StringToHash(PoseNames[i].first);
  return ids;
}();

template <class E, size_t N>
std::string GlslConstants(const std::array<std::pair<const char*, E>, N>& names) {
  std::string text;
  for (const auto& [name, value] : names)
    text += "const int " + std::string(name) + " = " + std::to_string(static_cast<int>(value)) + ";\n";
  return text;
}

std::string GlslFloat(const char* name, float value) {
  return "const float " + std::string(name) + " = " + std::to_string(value) + ";\n";
}

// A prism of `sides` sides looks, seen from anywhere around it, this much narrower than the
// cylinder of its radius (a convex outline's mean width is its perimeter over pi).
float MeanWidth(int sides) {
  constexpr float Pi = 3.14159265358979f;
  const auto n = static_cast<float>(sides);
  return n * std::sin(Pi / n) / Pi;
}

std::string GlslTaper(const char* name, const Taper& taper, int sides) {
  const float w = MeanWidth(sides);
  return "const vec4 " + std::string(name) + " = vec4(" + std::to_string(taper.bottom) + ", " +
         std::to_string(taper.top) + ", " + std::to_string(taper.bottomRadius * w) + ", " +
         std::to_string(taper.topRadius * w) + ");\n";
}

// What the figure's shaders share with this file: the parts' and poses' numbers and the
// proportions, the parts' radii as wide as their prisms look.
std::string ShaderConstants() {
  return GlslConstants(PartNames) + GlslConstants(PoseNames) + GlslFloat("HipHeight", HipY) +
         GlslFloat("ShoulderHeight", ShoulderY) + GlslFloat("NeckHeight", NeckY) + GlslFloat("LegSide", LegX) +
         GlslFloat("ArmSide", ArmX) + GlslFloat("HeadHeight", HeadY) +
         GlslFloat("HeadRadius", HeadRadius * MeanWidth(HeadSegments)) + GlslTaper("LegShape", Leg, LimbSides) +
         GlslTaper("TorsoShape", Torso, TorsoSides) + GlslTaper("ArmShape", Arm, LimbSides);
}

// A limb or the torso, closed at both ends.
void Segment(MeshBuilder& b, vec3 base, const Taper& taper, int sides) {
  const std::array<vec2, 4> profile{
      {{0, taper.bottom}, {taper.bottomRadius, taper.bottom}, {taper.topRadius, taper.top}, {0, taper.top}}};
  b.Lathe(base, profile, sides);
}

// The head: a sphere of `rings` rings of `segments` flat steps.
void Head(MeshBuilder& b, vec3 center, float radius, int segments, int rings) {
  constexpr float Pi = 3.14159265358979f;
  std::vector<vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * Pi + Pi * static_cast<float>(i) / static_cast<float>(rings);
    const bool pole = i == 0 || i == rings;
    profile.push_back({pole ? 0 : radius * std::cos(a), radius * std::sin(a)});
  }
  b.Lathe(center, profile, segments);
}

void SetPart(MeshBuilder& b, BodyPart part, vec3 joint) { b.SetGroup(static_cast<int>(part), joint); }

}  // namespace

MeshData BuildHumanFigure(float height) {
  MeshBuilder b;
  SetPart(b, BodyPart::LeftLeg, {-LegX, HipY, 0});
  Segment(b, {-LegX, 0, 0}, Leg, LimbSides);
  SetPart(b, BodyPart::RightLeg, {LegX, HipY, 0});
  Segment(b, {LegX, 0, 0}, Leg, LimbSides);
  SetPart(b, BodyPart::Torso, {0, HipY, 0});
  Segment(b, {0, 0, 0}, Torso, TorsoSides);
  SetPart(b, BodyPart::LeftArm, {-ArmX, ShoulderY, 0});
  Segment(b, {-ArmX, 0, 0}, Arm, LimbSides);
  SetPart(b, BodyPart::RightArm, {ArmX, ShoulderY, 0});
  Segment(b, {ArmX, 0, 0}, Arm, LimbSides);
  SetPart(b, BodyPart::Head, {0, NeckY, 0});
  Head(b, {0, HeadY, 0}, HeadRadius, HeadSegments, HeadRings);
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
  for (size_t i = 0; i < PoseStates.size(); ++i)
    if (PoseStates[i] == stateId) return PoseNames[i].second;
  return HumanPose::Idle;
}

std::string_view HumanFigureShader() {
  static const std::string text = ShaderConstants() + std::string(glsl::HumanPose) + std::string(glsl::HumanFigure);
  return text;
}

const engine::visual::MeshShapes::Impostor& HumanImpostor() {
  static const std::string vertex =
      ShaderConstants() + std::string(glsl::HumanPose) + std::string(glsl::HumanImpostorVertex);
  static const std::string fragment = ShaderConstants() + std::string(glsl::HumanImpostorFragment);
  static const engine::visual::MeshShapes::Impostor impostor{vertex, fragment, HumanFigureParameters};
  return impostor;
}

vec4 HumanFigureParameters(const engine::visual::MeshRenderer& renderer) {
  const float height = renderer.Mesh().height;
  const auto* animator = renderer.GetGameObject().GetComponentInParent<engine::anim::Animator>();
  if (!animator || !animator->Enabled()) return {0, 0, 0, height};
  return {static_cast<float>(PoseForState(animator->StateId())), animator->StateTime(), animator->GetFloat(CheerType),
          height};
}

}  // namespace Figures
