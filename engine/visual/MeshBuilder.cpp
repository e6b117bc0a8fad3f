/*
 * Collects faces into one mesh. Sphere hands a half circle to Lathe, Lathe turns a profile into
 * quads, and Quad falls back to Triangle where corners meet. The current group and pivot are
 * stamped on each vertex as it is added, so they must be set before the faces they belong to.
 * Finish comes last: it measures the vertices and moves the mesh out.
 */
#include "engine/visual/MeshBuilder.h"

#include <cmath>

namespace engine::visual {

std::uint32_t MeshBuilder::Vertex(vec3 position, vec3 normal, vec2 uv) {
  mesh_.vertices.push_back({position, normal, uv, pivot_, static_cast<float>(group_)});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Index(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

namespace {

// A sliver shows nothing and has no trustworthy normal: at a pole of a sphere two corners meet.
constexpr float Shortest = 1e-6f;

bool Meet(vec3 a, vec3 b) { return glm::distance(a, b) < Shortest; }

// The unit normal along `n`; false for a face too thin to have one.
bool UnitNormal(vec3 n, vec3& normal) {
  const float length = glm::length(n);
  if (length <= 1e-12f) return false;
  normal = n / length;
  return true;
}

}  // namespace

void MeshBuilder::Triangle(vec3 a, vec3 b, vec3 c, vec2 ua, vec2 ub, vec2 uc) {
  if (Meet(a, b) || Meet(b, c) || Meet(c, a)) return;
  vec3 normal;
  // Three separate corners on one line pass the test above but have a zero cross product, and are
  // dropped here.
  if (!UnitNormal(glm::cross(b - a, c - a), normal)) return;
  // Faces share no vertices, since each vertex carries the flat normal of its own face.
  const auto i = Vertex(a, normal, ua);
  Vertex(b, normal, ub);
  Vertex(c, normal, uc);
  Index(i, i + 1, i + 2);
}

void MeshBuilder::Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 ua, vec2 ub, vec2 uc, vec2 ud) {
  // Two corners in one place leave a triangle.
  if (Meet(a, b)) return Triangle(a, c, d, ua, uc, ud);
  // The corners kept stay in their order, so the winding does not change. In a Lathe, a and b meet
  // at the bottom pole and leave a, c, d; c and d meet at the top one and leave a, b, c.
  if (Meet(b, c) || Meet(a, c)) return Triangle(a, b, d, ua, ub, ud);
  if (Meet(c, d) || Meet(d, a) || Meet(b, d)) return Triangle(a, b, c, ua, ub, uc);
  // The quads here are flat, so its four corners share one face normal: that of its diagonals.
  vec3 normal;
  if (!UnitNormal(glm::cross(c - a, d - b), normal)) return;
  const auto i = Vertex(a, normal, ua);
  Vertex(b, normal, ub);
  Vertex(c, normal, uc);
  Vertex(d, normal, ud);
  Index(i, i + 1, i + 2);
  Index(i, i + 2, i + 3);
}

void MeshBuilder::Lathe(vec3 center, std::span<const vec2> profile, int segments) {
  constexpr float Turn = 6.28318530717959f;
  // Written as k + 1 because size() - 1 would wrap round for an empty profile; fewer than two
  // points add nothing.
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const vec2 p0 = profile[k], p1 = profile[k + 1];
    for (int i = 0; i < segments; ++i) {
      const float u0 = static_cast<float>(i) / static_cast<float>(segments);
      const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
      // The turn starts at +z and goes towards +x. With the profile running from bottom to top
      // this makes the faces point away from the axis; a profile from top to bottom would turn
      // them inwards.
      auto at = [&](vec2 p, float u) { return center + vec3(p.x * std::sin(u * Turn), p.y, p.x * std::cos(u * Turn)); };
      Quad(at(p0, u0), at(p0, u1), at(p1, u1), at(p1, u0), {u0, p0.y}, {u1, p0.y}, {u1, p1.y}, {u0, p1.y});
    }
  }
}

void MeshBuilder::Sphere(vec3 center, float radius, int segments, int rings) {
  constexpr float Pi = 3.14159265358979f;
  std::vector<vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * Pi + Pi * static_cast<float>(i) / static_cast<float>(rings);
    // The distance at a pole is exactly 0, not the cosine's rounding remainder, which a large
    // radius would scale up until the corners no longer met.
    const bool pole = i == 0 || i == rings;
    profile.push_back({pole ? 0 : radius * std::cos(a), radius * std::sin(a)});
  }
  Lathe(center, profile, segments);
}

MeshData MeshBuilder::Finish() {
  if (!mesh_.vertices.empty()) {
    vec3 lo = mesh_.vertices.front().position, hi = lo;
    for (const auto& v : mesh_.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    // The centre is the middle of the bounding box and the radius reaches the farthest vertex from
    // it: a 2 x 2 x 2 box gets the square root of 3. An empty mesh keeps its zero bounds.
    mesh_.boundsCenter = (lo + hi) * 0.5f;
    float r2 = 0;
    for (const auto& v : mesh_.vertices) {
      const vec3 d = v.position - mesh_.boundsCenter;
      r2 = std::max(r2, glm::dot(d, d));
    }
    mesh_.boundsRadius = std::sqrt(r2);
    mesh_.shadowRadius = 0.7f * mesh_.boundsRadius;
  }
  return std::move(mesh_);
}

}  // namespace engine::visual
