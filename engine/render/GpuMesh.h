#pragma once
#include "engine/math/Math.h"
#include "engine/visual/MeshData.h"

namespace engine::render {

// A mesh uploaded once: its vertices and indices, and a vertex array that knows their layout.
class GpuMesh {
 public:
  explicit GpuMesh(const visual::MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Binds its vertex array; the instance attributes are the caller's to point.
  void Bind() const;
  int IndexCount() const { return indexCount_; }
  vec3 BoundsCenter() const { return boundsCenter_; }
  float BoundsRadius() const { return boundsRadius_; }
  float ShadowRadius() const { return shadowRadius_; }
  float Underside() const { return underside_; }

 private:
  unsigned vertexArray_ = 0, vertices_ = 0, indices_ = 0;
  int indexCount_ = 0;
  vec3 boundsCenter_;
  float boundsRadius_;
  float shadowRadius_;
  float underside_;
};

}  // namespace engine::render
