#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/track/CatmullRom.h"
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
  // Pieces (spans between two samples) under one bounding box of the search.
  static constexpr int PiecesPerChunk = 32;

  // Rolls are degrees per control point; missing ones count as 0. With fewer than two distinct
  // points the track is a single frame at the first point (or the origin).
  SampledTrack(std::span<const vec3> points, std::span<const float> rolls, bool closed);

  double Length() const { return _frames.back().distance; }
  const std::vector<TrackFrame>& Frames() const { return _frames; }

  // The frame at a distance from the start, clamped to the track.
  TrackSample Evaluate(double distance) const;
  // Distance along the arc of the point of the track nearest to `point`. The search skips the
  // chunks whose boxes are farther than the best piece found so far and returns what
  // BruteForceProject returns.
  double Project(vec3 point) const;
  double BruteForceProject(vec3 point) const;

 private:
  struct CurveParameter {
    int segment;
    float t;
  };
  struct Box {
    vec3 min, max;
  };
  // Squared distance to the nearest point of one piece, and where it lies along the piece.
  struct Nearest {
    float squared;
    int piece;
    float along;
  };

  void AddFrame(int segment, float t, float roll);
  void BuildChunks();
  int PieceCount() const { return static_cast<int>(_positions.size()) - 1; }
  void ConsiderChunk(int chunk, vec3 point, Nearest& best) const;
  void ConsiderPiece(int piece, vec3 point, Nearest& best) const;
  double DistanceOf(const Nearest& nearest) const;

  CatmullRom _curve;
  std::vector<TrackFrame> _frames;
  std::vector<CurveParameter> _parameters;  // per frame
  std::vector<vec3> _positions;             // the frames' positions, packed for the search
  std::vector<Box> _chunks;
};

}  // namespace engine::track
