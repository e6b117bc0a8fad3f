/*
 * Makes the engine's own shapes. Each Build function clamps the sizes it was given, passes them to
 * a helper that knows nothing of descriptions, and, except for the plane, records the underside.
 * BuildShape works from the other end: it looks a name up in MeshShapes and calls the function
 * found there. The meshes are centred on the origin, which is why half a height or a radius serves
 * as the underside.
 */
#include "engine/visual/ProceduralMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/visual/MeshBuilder.h"
#include "engine/visual/MeshShapes.h"

namespace engine::visual {
namespace {

constexpr float Pi = 3.14159265358979f;

// A negative size counts as 0; faces left without area are then dropped by the builder.
float Radius(const MeshDescription& d) { return std::max(d.radius, 0.0f); }
float Height(const MeshDescription& d) { return std::max(d.height, 0.0f); }

// Finish does not set the underside, so it is added to the finished mesh.
MeshData WithUnderside(MeshData mesh, float underside) {
  mesh.underside = underside;
  return mesh;
}

// One face of a box: centre, and half-extent vectors u and v with cross(u, v) pointing out.
void BoxFace(MeshBuilder& b, vec3 c, vec3 u, vec3 v, vec2 uvSize) {
  b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, {0, 0}, {uvSize.x, 0}, uvSize, {0, uvSize.y});
}

MeshData Box(vec3 size) {
  MeshBuilder b;
  const vec3 h = size * 0.5f;
  // The order of u and v is swapped between opposite faces to turn the normal round, and the
  // texture size follows that order. It is in world units: a 2 x 1 x 4 box has 1 by 4 on this
  // face, so pattern cells keep their size all round.
  BoxFace(b, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}, {size.y, size.z});
  BoxFace(b, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {size.z, size.y});
  BoxFace(b, {0, h.y, 0}, {0, 0, h.z}, {h.x, 0, 0}, {size.z, size.x});
  BoxFace(b, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {size.x, size.z});
  BoxFace(b, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, {size.x, size.y});
  BoxFace(b, {0, 0, -h.z}, {0, h.y, 0}, {h.x, 0, 0}, {size.y, size.x});
  return b.Finish();
}

// One face only, pointing up: its first edge runs along z and the next along x, and z cross x is
// y.
MeshData Plane(vec3 size) {
  MeshBuilder b;
  const float hx = size.x * 0.5f, hz = size.z * 0.5f;
  // Texture coordinates in world units, so a pattern keeps its cell size on any plane.
  b.Quad({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {0, 0}, {0, size.z}, {size.x, size.z},
         {size.x, 0});
  return b.Finish();
}

// One face only, pointing to -z. Its texture coordinates run from 0 to 1 whatever the size, unlike
// those of a plane.
MeshData FlatQuad(vec3 size) {
  MeshBuilder b;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  b.Quad({-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  return b.Finish();
}

MeshData Ring(float outer, float inner, float depth, int segments) {
  MeshBuilder b;
  // When both radii are equal the front and back have no area and are dropped, leaving just the
  // walls.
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
    // The hole's wall is wound to face the axis. With an inner radius of 0 there is no hole, and
    // Quad turns the front and back pieces into triangles that make a full disc.
    if (inner > 0) b.Quad(at(d0, inner, zf), at(d0, inner, zb), at(d1, inner, zb), at(d1, inner, zf));
  }
  return b.Finish();
}

MeshData Sphere(float radius, int segments) {
  MeshBuilder b;
  // Rings cover half a turn, so half the segments gives equal angles: 12 segments make 6 rings of
  // 30 degrees. A single ring would run from pole to pole along the axis and make no surface,
  // hence at least 2.
  b.Sphere(vec3(0), radius, segments, std::max(2, segments / 2));
  return b.Finish();
}

MeshData Capsule(float radius, float height, int segments) {
  // The radius is cut so that both caps fit the height: 0.5 in a height of 0.6 becomes 0.3. Then
  // half is 0 and the capsule is a sphere, whose two equator points coincide and add no wall.
  radius = std::min(radius, height * 0.5f);
  const float half = height * 0.5f - radius;
  const int rings = std::max(1, segments / 4);
  std::vector<vec2> profile;  // (distance from the axis, height), bottom to top
  for (int i = 0; i <= rings; ++i) {
    const float a = -0.5f * Pi + 0.5f * Pi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({i == 0 ? 0 : radius * std::cos(a), -half + radius * std::sin(a)});
  }
  // The lower cap ends and this one starts at the full radius, so the step between them is the
  // straight wall.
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
  // Starting and ending on the axis closes the cylinder: the first and last steps are its caps.
  const std::array<vec2, 4> profile{vec2{0, -h}, {radius, -h}, {radius, h}, {0, h}};
  b.Lathe(vec3(0), profile, segments);
  return b.Finish();
}

}  // namespace

MeshData BuildShape(const MeshDescription& d) {
  const MeshShapes::Shape* shape = MeshShapes::Find(d.shape);
  // An unknown name gives an empty mesh, and so does a shape made along a track, whose build is
  // null.
  return shape && shape->build ? shape->build(d) : MeshData{};
}

MeshData BuildBox(const MeshDescription& d) { return WithUnderside(Box(glm::max(d.size, vec3(0))), d.size.y * 0.5f); }
MeshData BuildSphere(const MeshDescription& d) { return WithUnderside(Sphere(Radius(d), d.Segments()), d.radius); }
MeshData BuildCapsule(const MeshDescription& d) {
  return WithUnderside(Capsule(Radius(d), Height(d), d.Segments()), d.height * 0.5f);
}
MeshData BuildCylinder(const MeshDescription& d) {
  return WithUnderside(Cylinder(Radius(d), Height(d), d.Segments()), d.height * 0.5f);
}
// The surface lies at the origin's own height, so the underside stays 0.
MeshData BuildPlane(const MeshDescription& d) { return Plane(glm::max(d.size, vec3(0))); }
MeshData BuildQuad(const MeshDescription& d) { return WithUnderside(FlatQuad(glm::max(d.size, vec3(0))), d.size.y * 0.5f); }
MeshData BuildRing(const MeshDescription& d) {
  // The ring stands upright in the x-y plane with its hole along z, so size.z is its depth and the
  // outer radius its reach downwards.
  return WithUnderside(Ring(Radius(d), std::max(d.innerRadius, 0.0f), std::max(d.size.z, 0.0f), d.Segments()), d.radius);
}

}  // namespace engine::visual
