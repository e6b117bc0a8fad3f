#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/SampledTrack.h"
#include "engine/track/TrackForwards.h"
#include "engine/track/TrackSample.h"

namespace engine::track {

// The level's track: a smooth curve through control points given in this object's local space,
// the floor of a half-pipe of `radius` whose cross-section spans `arc` degrees. A fraction is a
// share of the arc length, 0 at the first point and 1 at the last. The arc-length table is built
// on first use and again after the points change, so objects placed along the track may ask for
// it before this component's own Awake. Scale is taken to be uniform.
class Track : public Component {
 public:
  static void Reflect(data::TypeBuilder<Track>& b);

  void Awake() override;

  const std::vector<vec3>& Points() const { return _points; }
  void SetPoints(std::vector<vec3> points);
  // Degrees of roll about the forward direction per control point; missing ones count as 0.
  const std::vector<float>& Rolls() const { return _rolls; }
  void SetRolls(std::vector<float> rolls);
  bool Closed() const { return _closed; }
  void SetClosed(bool closed);
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Arc() const { return _arc; }
  void SetArc(float degrees) { _arc = degrees; }

  // Arc length in world units.
  float Length() const;
  // World position and frame at a fraction; clamped to [0, 1], or wrapped on a closed track.
  TrackSample Evaluate(double fraction) const;
  // Its forward alone, as Evaluate gives it, for less work.
  vec3 Forward(double fraction) const;
  // The upright looks along the track, with what they read of it taken once, for many lookups
  // in a frame; valid until the track's points or placement change.
  TrackForwards Forwards() const;
  // Fraction of the point of the whole track nearest to a world point.
  double Project(vec3 worldPoint) const;
  // The same answer, found sooner when `hintFraction` is near it: pass the fraction this point
  // projected to a frame ago, or the fraction of the follower it moves with.
  double Project(vec3 worldPoint, double hintFraction) const;
  // The same answer by testing every sample; for tests and measurements.
  double BruteForceProject(vec3 worldPoint) const;
  // The fraction reached by moving `distance` world units along the arc from `from`.
  double Travel(double from, float distance) const;

  // The samples in this object's local space, for drawing the half-pipe.
  const std::vector<TrackFrame>& Frames() const { return Sampled().Frames(); }

 private:
  const SampledTrack& Sampled() const;
  double ToFraction(double fraction) const { return TrackFraction(fraction, _closed); }
  vec3 ToLocal(vec3 worldPoint) const;
  float WorldScale() const;

  std::vector<vec3> _points;
  std::vector<float> _rolls;
  float _radius = 3.0f;
  float _arc = 200.0f;
  bool _closed = false;
  mutable std::optional<SampledTrack> sampled_;
  // The sampled track's upright looks, for the object's rotation they were made with.
  mutable std::vector<SampledTrack::LookSpan> looks_;
  mutable quat looksRotation_{1, 0, 0, 0};
};

}  // namespace engine::track
