#pragma once
#include <span>

#include "engine/track/TrackSample.h"
#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"

namespace engine::track {
class Track;
}

namespace Figures {

// The half-pipe along a track's frames (in the track's own space): the floor of radius `radius`
// spans `arcDegrees` centred under the track's up, with a wall `thickness` thick, rims and end
// caps. The inner surface is smooth, u runs 0 to 1 across the arc and v is the distance along
// the track, so a material's pattern lays lanes and bands on it.
engine::visual::MeshData BuildTrackTube(std::span<const engine::track::TrackFrame> frames, float radius,
                                        float arcDegrees, const engine::visual::MeshDescription& description);
// The "TrackTube" shape: the half-pipe of a track with the track's own radius and arc.
engine::visual::MeshData BuildTrackTubeShape(const engine::track::Track& track,
                                             const engine::visual::MeshDescription& description);

}  // namespace Figures
