#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/track/CatmullRom.h"
#include "engine/track/PolylineTree.h"
#include "engine/track/TrackSample.h"

namespace engine::track {

// A track's curve in its own local space, sampled into an arc-length table, with a nearest-point
// search over the polyline of the samples. Distances are along that polyline.
class SampledTrack {
 public:
  // Spacing of the samples along each segment, in local units; with it a track of 500 units has
  // about 2,000 samples.
  static constexpr float SampleSpacing = 0.25f;
  static constexpr int MinSamplesPerSegment = 4;
  static constexpr int MaxSamplesPerSegment = 1 << 16;
  // Spacing of the even arc-length index over the samples: finer than the samples, so that a
  // distance's sample is at most a step or two from the one its cell names.
  static constexpr double IndexSpacing = SampleSpacing / 2.0;

  // Rolls are degrees per control point; missing ones count as 0. With fewer than two distinct
  // points the track is a single frame at the first point (or the origin).
  SampledTrack(std::span<const vec3> points, std::span<const float> rolls, bool closed);

  double Length() const { return _frames.back().distance; }
  const std::vector<TrackFrame>& Frames() const { return _frames; }

  // The frame at a distance from the start, clamped to the track.
  TrackSample Evaluate(double distance) const;
  // Its forward alone, as Evaluate gives it, for less work.
  vec3 Forward(double distance) const;
  // Distance along the arc of the point of the track nearest to `point`: what BruteForceProject
  // returns, found through a tree of bounding boxes.
  double Project(vec3 point) const;
  // The same answer, found sooner when `hintDistance` is near it.
  double Project(vec3 point, double hintDistance) const;
  double BruteForceProject(vec3 point) const;

 private:
  struct CurveParameter {
    int segment;
    float t;
  };
  // Where a distance falls: between frames `frame` and `frame + 1`, a share `u` of the way, at
  // curve parameter `t` of `segment`.
  struct Place {
    size_t frame;
    float u;
    int segment;
    float t;
  };

  // The index of the frame at or before a distance, clamped to the track.
  size_t FrameBefore(double distance) const;
  Place Locate(double distance) const;
  vec3 ForwardAt(const Place& place) const;
  double DistanceOf(const PolylineTree::Nearest& nearest) const;

  CatmullRom curve_;
  std::vector<TrackFrame> _frames;
  std::vector<CurveParameter> parameters_;  // per frame
  // For every IndexSpacing of distance from the start, the frame at or before it.
  std::vector<unsigned> frameIndex_;
  PolylineTree tree_;                       // over the frames' positions
};

}  // namespace engine::track
