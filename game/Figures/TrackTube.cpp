#include "Figures/TrackTube.h"

#include <algorithm>
#include <vector>

#include "engine/track/Track.h"
#include "engine/visual/MeshBuilder.h"

namespace Figures {
namespace {

using engine::vec3;
using engine::visual::MeshBuilder;
using engine::visual::MeshData;
namespace track = engine::track;

constexpr float Pi = 3.14159265358979f;

// A point of the cross-section at angle `theta` from the bottom, `r` from the tube's axis.
vec3 Section(const track::TrackFrame& f, float radius, float r, float theta) {
  const vec3 axis = f.position + f.up * radius;
  return axis + (f.right * std::sin(theta) - f.up * std::cos(theta)) * r;
}

// A plain face with a known outward direction, wound to match it.
void OrientedQuad(MeshBuilder& b, vec3 a, vec3 c1, vec3 c2, vec3 d, vec3 outward) {
  const engine::vec2 plain = engine::visual::NoPattern;
  if (glm::dot(glm::cross(c1 - a, c2 - a), outward) >= 0)
    b.Quad(a, c1, c2, d, plain, plain, plain, plain);
  else
    b.Quad(a, d, c2, c1, plain, plain, plain, plain);
}

}  // namespace

engine::visual::MeshData BuildTrackTube(std::span<const track::TrackFrame> frames, float radius, float arcDegrees,
                        const engine::visual::MeshDescription& d) {
  MeshBuilder b;
  if (frames.empty() || radius <= 0) return b.Finish();
  // The track's samples are much denser than a smooth tube needs.
  constexpr double RingSpacing = 0.75;
  std::vector<const track::TrackFrame*> rings{&frames.front()};
  for (size_t i = 1; i < frames.size(); ++i)
    if (frames[i].distance - rings.back()->distance >= RingSpacing || i + 1 == frames.size())
      rings.push_back(&frames[i]);
  if (rings.size() < 2) return b.Finish();

  const int columns = d.Segments();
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

engine::visual::MeshData BuildTrackTubeShape(const track::Track& track, const engine::visual::MeshDescription& description) {
  return BuildTrackTube(track.Frames(), track.Radius(), track.Arc(), description);
}

}  // namespace Figures
