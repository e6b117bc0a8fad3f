#pragma once
#include <span>

#include "engine/track/TrackSample.h"
#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"

namespace engine::visual {

// The mesh of any shape but the tube (which needs its track); a TrackTube gives an empty mesh.
// Sizes below zero count as zero and the segments are kept within the description's limits.
MeshData BuildShape(const MeshDescription& description);

// The half-pipe along a track's frames (in the track's own space): the floor of radius `radius`
// spans `arcDegrees` centred under the track's up, with a wall `thickness` thick, rims and end
// caps. The inner surface is smooth, u runs 0 to 1 across the arc and v is the distance along
// the track, so a material's pattern lays lanes and bands on it.
MeshData BuildTrackTube(std::span<const track::TrackFrame> frames, float radius, float arcDegrees,
                        const MeshDescription& description);

}  // namespace engine::visual
