#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/GpuMesh.h"
#include "engine/visual/MeshDescription.h"
#include "engine/visual/MeshShapes.h"

namespace engine::track {
class Track;
}

namespace engine::render {

// The uploaded meshes: one per distinct description of a shape made from its description, and
// one per track and description of a shape made along a track, made on first use. A mesh along
// a track is made again when the track's curve or cross-section changes, and let go once its
// track is destroyed.
class MeshCache {
 public:
  GpuMesh& Shape(const visual::MeshDescription& description);
  GpuMesh& AlongTrack(const track::Track& track, const visual::MeshDescription& description,
                      visual::MeshShapes::BuildAlongTrack build);
  // Frees the meshes of destroyed tracks.
  void DropDeadTubes();
  size_t Count() const { return shapes_.size() + tubes_.size(); }

 private:
  struct DescriptionHash {
    size_t operator()(const visual::MeshDescription& d) const;
  };
  // What a mesh along a track was built from, to notice a change.
  struct TubeSource {
    size_t frameCount;
    float length, radius, arc;
    visual::MeshDescription description;
    bool operator==(const TubeSource&) const = default;
  };
  struct TubeEntry {
    const track::Track* track;
    std::weak_ptr<LifeState> life;
    TubeSource source;
    std::unique_ptr<GpuMesh> mesh;
  };

  std::unordered_map<visual::MeshDescription, std::unique_ptr<GpuMesh>, DescriptionHash> shapes_;
  std::vector<TubeEntry> tubes_;
};

}  // namespace engine::render
