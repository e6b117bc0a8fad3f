#pragma once
#include <span>

#include "engine/visual/MeshData.h"

namespace engine::visual {

// Appends faces to a MeshData. Faces get flat normals from their winding; the group and pivot
// set last go on every vertex added after.
class MeshBuilder {
 public:
  void SetGroup(int group, vec3 pivot) {
    group_ = group;
    pivot_ = pivot;
  }
  void Triangle(vec3 a, vec3 b, vec3 c, vec2 ua = {0, 0}, vec2 ub = {1, 0}, vec2 uc = {0, 1});
  // a b c d around a flat face; split along a-c.
  void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 ua = {0, 0}, vec2 ub = {1, 0}, vec2 uc = {1, 1}, vec2 ud = {0, 1});
  // A vertex with its own normal, for smooth surfaces; returns its index.
  std::uint32_t Vertex(vec3 position, vec3 normal, vec2 uv);
  void Index(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // A surface of revolution about the vertical line through `center`: `profile` holds
  // (distance from the axis, height) from bottom to top, turned in `segments` flat steps.
  void Lathe(vec3 center, std::span<const vec2> profile, int segments);
  void Sphere(vec3 center, float radius, int segments, int rings);

  // Computes the bounds (and a shadow 0.7 of their radius) and hands the mesh over.
  MeshData Finish();

 private:
  MeshData mesh_;
  int group_ = 0;
  vec3 pivot_{0};
};

}  // namespace engine::visual
