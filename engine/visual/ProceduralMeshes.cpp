#include "engine/visual/ProceduralMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/visual/HumanFigure.h"
#include "engine/visual/MeshBuilder.h"

namespace engine::visual {
namespace {

constexpr float Pi = 3.14159265358979f;

int Segments(const MeshDescription& d) {
  return std::clamp(d.segments, MeshDescription::MinSegments, MeshDescription::MaxSegments);
}

// One face of a box: centre, and half-extent vectors u and v with cross(u, v) pointing out.
void BoxFace(MeshBuilder& b, vec3 c, vec3 u, vec3 v, vec2 uvSize) {
  b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, {0, 0}, {uvSize.x, 0}, uvSize, {0, uvSize.y});
}

MeshData Box(vec3 size) {
  MeshBuilder b;
  const vec3 h = size * 0.5f;
  BoxFace(b, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}, {size.y, size.z});
  BoxFace(b, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {size.z, size.y});
  BoxFace(b, {0, h.y, 0}, {0, 0, h.z}, {h.x, 0, 0}, {size.z, size.x});
  BoxFace(b, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {size.x, size.z});
  BoxFace(b, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, {size.x, size.y});
  BoxFace(b, {0, 0, -h.z}, {0, h.y, 0}, {h.x, 0, 0}, {size.y, size.x});
  return b.Finish();
}

MeshData Plane(vec3 size) {
  MeshBuilder b;
  const float hx = size.x * 0.5f, hz = size.z * 0.5f;
  // Texture coordinates in world units, so a pattern keeps its cell size on any plane.
  b.Quad({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {0, 0}, {0, size.z}, {size.x, size.z},
         {size.x, 0});
  return b.Finish();
}

MeshData FlatQuad(vec3 size) {
  MeshBuilder b;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  b.Quad({-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  return b.Finish();
}

MeshData Ring(float outer, float inner, float depth, int segments) {
  MeshBuilder b;
  inner = std::min(inner, outer);
  const float zf = -depth * 0.5f, zb = depth * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * Pi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    auto at = [](vec2 d, float r, float z) { return vec3(d * r, z); };
    b.Quad(at(d0, inner, zf), at(d1, inner, zf), at(d1, outer, zf), at(d0, outer, zf));
    b.Quad(at(d0, inner, zb), at(d0, outer, zb), at(d1, outer, zb), at(d1, inner, zb));
    b.Quad(at(d0, outer, zf), at(d1, outer, zf), at(d1, outer, zb), at(d0, outer, zb));
    if (inner > 0) b.Quad(at(d0, inner, zf), at(d0, inner, zb), at(d1, inner, zb), at(d1, inner, zf));
  }
  return b.Finish();
}

MeshData Sphere(float radius, int segments) {
  MeshBuilder b;
  b.Sphere(vec3(0), radius, segments, std::max(2, segments / 2));
  return b.Finish();
}

MeshData Capsule(float radius, float height, int segments) {
  radius = std::min(radius, height * 0.5f);
  const float half = height * 0.5f - radius;
  const int rings = std::max(1, segments / 4);
  std::vector<vec2> profile;  // (distance from the axis, height), bottom to top
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * Pi + 0.5f * Pi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({i == 0 ? 0 : radius * std::cos(a), -half + radius * std::sin(a)});
  }
  for (int i = 0; i <= rings; ++i) {
    const float a = 0.5f * Pi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({i == rings ? 0 : radius * std::cos(a), half + radius * std::sin(a)});
  }
  MeshBuilder b;
  b.Lathe(vec3(0), profile, segments);
  return b.Finish();
}

MeshData Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  MeshBuilder b;
  const std::array<vec2, 4> profile{vec2{0, -h}, {radius, -h}, {radius, h}, {0, h}};
  b.Lathe(vec3(0), profile, segments);
  return b.Finish();
}

// A point of the cross-section at angle `theta` from the bottom, `r` from the tube's axis.
vec3 Section(const track::TrackFrame& f, float radius, float r, float theta) {
  const vec3 axis = f.position + f.up * radius;
  return axis + (f.right * std::sin(theta) - f.up * std::cos(theta)) * r;
}

// A plain face with a known outward direction, wound to match it.
void OrientedQuad(MeshBuilder& b, vec3 a, vec3 c1, vec3 c2, vec3 d, vec3 outward) {
  const vec2 plain = NoPattern;
  if (glm::dot(glm::cross(c1 - a, c2 - a), outward) >= 0)
    b.Quad(a, c1, c2, d, plain, plain, plain, plain);
  else
    b.Quad(a, d, c2, c1, plain, plain, plain, plain);
}

}  // namespace

MeshData BuildShape(const MeshDescription& d) {
  const vec3 size = glm::max(d.size, vec3(0));
  const float radius = std::max(d.radius, 0.0f);
  const float height = std::max(d.height, 0.0f);
  const int segments = Segments(d);
  switch (d.shape) {
    case MeshShape::Box: return Box(size);
    case MeshShape::Sphere: return Sphere(radius, segments);
    case MeshShape::Capsule: return Capsule(radius, height, segments);
    case MeshShape::Cylinder: return Cylinder(radius, height, segments);
    case MeshShape::Plane: return Plane(size);
    case MeshShape::Quad: return FlatQuad(size);
    case MeshShape::Ring: return Ring(radius, std::max(d.innerRadius, 0.0f), size.z, segments);
    case MeshShape::Human: return BuildHumanFigure(height);
    case MeshShape::TrackTube: break;
  }
  return {};
}

MeshData BuildTrackTube(std::span<const track::TrackFrame> frames, float radius, float arcDegrees,
                        const MeshDescription& d) {
  MeshBuilder b;
  if (frames.empty() || radius <= 0) return b.Finish();
  // The track's samples are much denser than a smooth tube needs.
  constexpr double RingSpacing = 0.75;
  std::vector<const track::TrackFrame*> rings{&frames.front()};
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i].distance - rings.back()->distance >= RingSpacing || i + 1 == frames.size())
      rings.push_back(&frames[i]);
  if (rings.size() < 2) return b.Finish();

  const int columns = Segments(d);
  const float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * Pi / 180.0f;
  const float outer = radius + std::max(d.thickness, 0.0f);
  auto theta = [&](int j) { return -0.5f * arc + arc * static_cast<float>(j) / static_cast<float>(columns); };

  // Inner floor: shared vertices with normals towards the axis, so it shades smoothly.
  const auto first = static_cast<std::uint32_t>(0);
  for (const auto* f : rings)
    for (int j = 0; j <= columns; ++j) {
      const float t = theta(j);
      b.Vertex(Section(*f, radius, radius, t), -f->right * std::sin(t) + f->up * std::cos(t),
               {static_cast<float>(j) / static_cast<float>(columns), static_cast<float>(f->distance)});
    }
  const auto row = static_cast<std::uint32_t>(columns + 1);
  for (std::uint32_t k = 0; k + 1 < rings.size(); ++k)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(columns); ++j) {
      const std::uint32_t a = first + k * row + j, c = a + row;
      b.Index(a, c, c + 1);
      b.Index(a, c + 1, a + 1);
    }

  // Outer wall, flat, with the floor's texture coordinates; rims along both edges and caps at
  // both ends plain.
  auto u = [&](int j) { return static_cast<float>(j) / static_cast<float>(columns); };
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    const auto &f0 = *rings[k], &f1 = *rings[k + 1];
    const auto v0 = static_cast<float>(f0.distance), v1 = static_cast<float>(f1.distance);
    for (int j = 0; j < columns; ++j) {
      const float t0 = theta(j), t1 = theta(j + 1);
      // Wound the other way round from the floor, so that it faces out.
      b.Quad(Section(f0, radius, outer, t0), Section(f0, radius, outer, t1), Section(f1, radius, outer, t1),
             Section(f1, radius, outer, t0), {u(j), v0}, {u(j + 1), v0}, {u(j + 1), v1}, {u(j), v1});
    }
    for (int j : {0, columns}) {
      const float t = theta(j);
      const vec3 side = (j == 0 ? -1.0f : 1.0f) * (f0.right * std::cos(t) + f0.up * std::sin(t));
      OrientedQuad(b, Section(f0, radius, radius, t), Section(f0, radius, outer, t), Section(f1, radius, outer, t),
                   Section(f1, radius, radius, t), side);
    }
  }
  for (const auto* f : {rings.front(), rings.back()}) {
    const vec3 out = f == rings.front() ? -f->forward : f->forward;
    for (int j = 0; j < columns; ++j)
      OrientedQuad(b, Section(*f, radius, radius, theta(j)), Section(*f, radius, radius, theta(j + 1)),
                   Section(*f, radius, outer, theta(j + 1)), Section(*f, radius, outer, theta(j)), out);
  }
  return b.Finish();
}

}  // namespace engine::visual
