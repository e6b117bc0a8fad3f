#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/track/CatmullRom.h"
#include "engine/track/PolylineTree.h"
#include "engine/track/QuatLanes.h"
#include "engine/track/TrackSample.h"

namespace engine::track {

// A track's curve in its own local space, sampled into an arc-length table, with a nearest-point
// search over the polyline of the samples. Distances are along that polyline. The frame at a
// distance is interpolated from a second table of the curve at even steps of arc length, so that
// finding it takes an index and a blend rather than a search and the curve's cubic.
class SampledTrack {
 public:
  // Spacing of the samples along each segment, in local units; with it a track of 500 units has
  // about 2,000 samples.
  static constexpr float SampleSpacing = 0.25f;
  static constexpr int MinSamplesPerSegment = 4;
  static constexpr int MaxSamplesPerSegment = 1 << 16;
  // Greatest spacing of the even table, in local units. A blend between two of its frames is off
  // the curve by the spacing squared over eight times the radius of the bend: at most a few
  // ten-thousandths of a unit on a level's track.
  static constexpr double EvenSpacing = 1.0 / 16;
  // The even table holds at most this many frames per sample; only a track longer than the
  // samples' cap allows goes coarser.
  static constexpr size_t EvenStepsPerSample = 8;

  // Rolls are degrees per control point; missing ones count as 0. With fewer than two distinct
  // points the track is a single frame at the first point (or the origin).
  SampledTrack(std::span<const vec3> points, std::span<const float> rolls, bool closed);

  double Length() const { return _frames.back().distance; }
  const std::vector<TrackFrame>& Frames() const { return _frames; }

  // The frame at a distance from the start, clamped to the track.
  TrackSample Evaluate(double distance) const;
  // Its forward alone, as Evaluate gives it, for less work: inline, since a crowd asks for it
  // once per human per frame.
  vec3 Forward(double distance) const {
    if (even_.size() == 1) return _frames.front().forward;
    const Step step = StepOf(distance);
    return ForwardBetween(even_[step.index], even_[step.index + 1], step.u);
  }
  // Two neighbouring rotations of the even table facing along the track with the world's up,
  // the second taken on the same side as the first, the shorter way round: what the blend
  // between them reads, its choice of side made once rather than at every lookup.
  struct LookSpan {
    quat from, to;
  };
  // The spans from each step of the even table to the next (a single one, from and to the same
  // look, on a track of one frame), the forwards turned by `rotation` first: what
  // UprightLookAt blends.
  std::vector<LookSpan> UprightLooks(quat rotation) const;
  // The rotation facing along the track at a distance with the world's up, blended from the
  // table UprightLooks made: off the look at the blended forward by the square of the small turn
  // between two steps.
  quat UprightLookAt(const std::vector<LookSpan>& looks, double distance) const {
    return glm::normalize(QuatOf(UprightLookLanesAtStep(looks, distance * stepsPerUnit_)));
  }
  // The same blend at a place counted in steps of the table from its start, clamped to the
  // table, in lanes and left unnormalised: its length is one less the square of the small turn
  // between two steps, for a caller that normalises what it makes of it anyway.
  QuatLanes UprightLookLanesAtStep(const std::vector<LookSpan>& looks, double at) const {
    if (steps_ == 0) return LanesOf(looks.front().from);
    const Step step = StepAt(at);
    const LookSpan& span = looks[step.index];
    return LanesOf(span.from) * Splat(1 - step.u) + LanesOf(span.to) * Splat(step.u);
  }
  // Steps of the even table, from the start to the end.
  double Steps() const { return stepsAsDouble_; }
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
  // The curve at one step of the even table; right follows from up and forward.
  struct EvenFrame {
    vec3 position, forward, up;
    unsigned frame;  // the sample at or before it
  };
  // A distance as a step of the even table and the share of the way to the next.
  struct Step {
    size_t index;
    float u;
  };

  // The index of the sample at or before a distance, clamped to the track.
  size_t FrameBefore(double distance) const;
  // The curve itself at a distance at or after sample `frame` and before the next.
  TrackSample CurveAt(size_t frame, double distance) const;
  Step StepOf(double distance) const { return StepAt(distance * stepsPerUnit_); }
  Step StepAt(double at) const {
    if (!(at > 0)) return {0, 0.0f};  // also NaN
    if (!(at < stepsAsDouble_)) return {steps_ - 1, 1.0f};
    // Below the step count, which a table in memory keeps far under 2^63, the signed
    // conversions are the unsigned ones, in one instruction each.
    const auto index = static_cast<long long>(at);
    return {static_cast<size_t>(index), static_cast<float>(at - static_cast<double>(index))};
  }
  static vec3 ForwardBetween(const EvenFrame& a, const EvenFrame& b, float u) {
    return glm::normalize(glm::mix(a.forward, b.forward, u));
  }
  double DistanceOf(const PolylineTree::Nearest& nearest) const;

  CatmullRom curve_;
  std::vector<TrackFrame> _frames;
  std::vector<CurveParameter> parameters_;  // per frame
  std::vector<EvenFrame> even_;             // from the start to the end, evenly spaced
  double stepsPerUnit_ = 0;
  size_t steps_ = 0;  // of the even table: its size less one
  double stepsAsDouble_ = 0;
  PolylineTree tree_;                       // over the frames' positions
};

}  // namespace engine::track
