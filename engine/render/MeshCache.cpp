/*
 * Builds GPU meshes on first request and hands out references to them. Shapes are found by hashing
 * their description, tubes by searching a list for the track and description. The meshes sit
 * behind pointers, so a reference survives the containers growing; a tube's ends when it is
 * rebuilt or dropped.
 */
#include "engine/render/MeshCache.h"

#include <functional>

#include "engine/core/BitCast.h"
#include "engine/track/Track.h"
#include "engine/visual/ProceduralMeshes.h"

namespace engine::render {
namespace {

bool Alive(const std::weak_ptr<LifeState>& life) {
  auto state = life.lock();
  return state && state->alive;
}

}  // namespace

size_t MeshCache::DescriptionHash::operator()(const visual::MeshDescription& d) const {
  size_t h = std::hash<std::string>()(d.shape);
  // Multiplying before each xor makes the order of the values count, so that swapped sizes tend to
  // hash apart.
  auto mix = [&h](std::uint32_t v) { h = h * 1099511628211ull ^ v; };
  for (float f : {d.size.x, d.size.y, d.size.z, d.radius, d.height, d.innerRadius, d.thickness})
    mix(BitCast<std::uint32_t>(f));
  mix(static_cast<std::uint32_t>(d.segments));
  return h;
}

GpuMesh& MeshCache::Shape(const visual::MeshDescription& description) {
  auto it = shapes_.find(description);
  if (it == shapes_.end())
    it = shapes_.emplace(description, std::make_unique<GpuMesh>(visual::BuildShape(description))).first;
  return *it->second;
}

GpuMesh& MeshCache::AlongTrack(const track::Track& track, const visual::MeshDescription& description,
                               visual::MeshShapes::BuildAlongTrack build) {
  const TubeSource source{track.Frames().size(), track.Length(), track.Radius(), track.Arc(), description};
  for (auto& entry : tubes_) {
    // The address alone does not identify a track: a new one may be allocated where a destroyed
    // one was, and the life check passes over the old entry.
    if (entry.track != &track || !(entry.source.description == description) || !Alive(entry.life)) continue;
    if (!(entry.source == source)) {
      entry.mesh = std::make_unique<GpuMesh>(build(track, description));
      entry.source = source;
    }
    return *entry.mesh;
  }
  tubes_.push_back({&track, track.Life(), source, std::make_unique<GpuMesh>(build(track, description))});
  return *tubes_.back().mesh;
}

void MeshCache::DropDeadTubes() {
  std::erase_if(tubes_, [](const TubeEntry& e) { return !Alive(e.life); });
}

}  // namespace engine::render
