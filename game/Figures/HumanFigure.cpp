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

// How finely the parts are made: sides around the limbs and the torso, segments and rings of the
// head. The limbs' end caps are left out of the coarse figure: from a distance the hips and
// shoulders hide them.
struct Detail {
  int limbSides, torsoSides, headSegments, headRings;
  bool limbCaps;
};
constexpr Detail Full{6, 8, 8, 5, true};
constexpr Detail Coarse{3, 4, 4, 3, false};

// How much wider a prism of `sides` sides is made to look, seen from any side, as wide as one of
// `fullSides` sides of the same radius (a prism's mean width grows with n sin(pi / n)): a
// coarse figure of thinner limbs would seem to shrink as it goes by.
float Widen(int fullSides, int sides) {
  constexpr float Pi = 3.14159265358979f;
  auto width = [](int n) { return static_cast<float>(n) * std::sin(Pi / static_cast<float>(n)); };
  return width(fullSides) / width(sides);
}

// A limb or the torso: a tapered prism from `bottom` to `top` (heights), closed at the ends asked
// for, as wide as the full figure's.
void Segment(MeshBuilder& b, vec3 base, float bottom, float top, float bottomRadius, float topRadius, int sides,
             int fullSides, bool bottomCap, bool topCap) {
  const float widen = Widen(fullSides, sides);
  bottomRadius *= widen;
  topRadius *= widen;
  std::vector<vec2> profile;
  if (bottomCap) profile.push_back({0, bottom});
  profile.insert(profile.end(), {{bottomRadius, bottom}, {topRadius, top}});
  if (topCap) profile.push_back({0, top});
  b.Lathe(base, profile, sides);
}

// The head: a sphere of `rings` rings of `segments` flat steps, widened as the limbs are.
void Head(MeshBuilder& b, vec3 center, float radius, int segments, int rings) {
  constexpr float Pi = 3.14159265358979f;
  const float widen = Widen(Full.headSegments, segments);
  std::vector<vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * Pi + Pi * static_cast<float>(i) / static_cast<float>(rings);
    const bool pole = i == 0 || i == rings;
    profile.push_back({pole ? 0 : radius * std::cos(a) * widen, radius * std::sin(a)});
  }
  b.Lathe(center, profile, segments);
}

void SetPart(MeshBuilder& b, BodyPart part, vec3 joint) { b.SetGroup(static_cast<int>(part), joint); }

MeshData Figure(float height, const Detail& detail) {
  const int limb = detail.limbSides, fullLimb = Full.limbSides;
  const bool caps = detail.limbCaps;
  MeshBuilder b;
  SetPart(b, BodyPart::LeftLeg, {-LegX, HipY, 0});
  Segment(b, {-LegX, 0, 0}, 0, HipY + 0.02f, 0.06f, 0.07f, limb, fullLimb, caps, caps);
  SetPart(b, BodyPart::RightLeg, {LegX, HipY, 0});
  Segment(b, {LegX, 0, 0}, 0, HipY + 0.02f, 0.06f, 0.07f, limb, fullLimb, caps, caps);
  SetPart(b, BodyPart::Torso, {0, HipY, 0});
  Segment(b, {0, 0, 0}, HipY - 0.03f, NeckY, 0.13f, 0.16f, detail.torsoSides, Full.torsoSides, caps, true);
  SetPart(b, BodyPart::LeftArm, {-ArmX, ShoulderY, 0});
  Segment(b, {-ArmX, 0, 0}, HipY, ShoulderY + 0.03f, 0.045f, 0.055f, limb, fullLimb, caps, caps);
  SetPart(b, BodyPart::RightArm, {ArmX, ShoulderY, 0});
  Segment(b, {ArmX, 0, 0}, HipY, ShoulderY + 0.03f, 0.045f, 0.055f, limb, fullLimb, caps, caps);
  SetPart(b, BodyPart::Head, {0, NeckY, 0});
  Head(b, {0, 0.87f, 0}, 0.13f, detail.headSegments, detail.headRings);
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

}  // namespace

MeshData BuildHumanFigure(float height) { return Figure(height, Full); }

MeshData BuildCoarseHumanFigure(float height) { return Figure(height, Coarse); }

MeshData BuildHumanShape(const engine::visual::MeshDescription& description) {
  return BuildHumanFigure(description.height);
}

MeshData BuildCoarseHumanShape(const engine::visual::MeshDescription& description) {
  return BuildCoarseHumanFigure(description.height);
}

HumanPose PoseForState(int stateId) {
  for (size_t i = 0; i < PoseStates.size(); ++i)
    if (PoseStates[i] == stateId) return PoseNames[i].second;
  return HumanPose::Idle;
}

std::string_view HumanFigureShader() {
  static const std::string text = GlslConstants(PartNames) + GlslConstants(PoseNames) +
                                  "const float HipHeight = " + std::to_string(HipY) + ";\n" +
                                  std::string(glsl::HumanFigure);
  return text;
}

vec4 HumanFigureParameters(const engine::visual::MeshRenderer& renderer) {
  const float height = renderer.Mesh().height;
  const auto* animator = renderer.GetGameObject().GetComponentInParent<engine::anim::Animator>();
  if (!animator || !animator->Enabled()) return {0, 0, 0, height};
  return {static_cast<float>(PoseForState(animator->StateId())), animator->StateTime(), animator->GetFloat(CheerType),
          height};
}

}  // namespace Figures
