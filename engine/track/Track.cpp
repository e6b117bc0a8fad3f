/*
 * Answers world-space questions about the track from a table sampled in local space. Each query
 * gets the table through Sampled(), turns fractions into local distances, and applies or undoes
 * the object's transform around the lookup. The shape setters only drop the table, so several
 * edits in a row cost one rebuild, at the next query.
 */
#include "engine/track/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::track {

void Track::Awake() { Sampled(); }

void Track::SetPoints(std::vector<vec3> points) {
  _points = std::move(points);
  sampled_.reset();
}

void Track::SetRolls(std::vector<float> rolls) {
  _rolls = std::move(rolls);
  sampled_.reset();
}

void Track::SetClosed(bool closed) {
  _closed = closed;
  sampled_.reset();
}

const SampledTrack& Track::Sampled() const {
  if (!sampled_) {
    sampled_.emplace(_points, _rolls, _closed);
    // The old looks are indexed by the old table's steps; emptying them makes Forwards rebuild
    // even when the rotation is unchanged.
    looks_.clear();
  }
  return *sampled_;
}

vec3 Track::ToLocal(vec3 worldPoint) const {
  // The placement undone part by part, exact for any placement without shear: inverting the
  // 4x4 matrix on every projection would cost a fifth of the search.
  const Transform& t = GetTransform();
  return t.InverseRotation() * (worldPoint - t.Position()) / t.LossyScale();
}

float Track::WorldScale() const { return std::abs(GetTransform().LossyScale().x); }

float Track::Length() const { return static_cast<float>(Sampled().Length()) * WorldScale(); }

TrackSample Track::Evaluate(double fraction) const {
  const SampledTrack& sampled = Sampled();
  // Both factors are local: fraction 0.25 of a local length of 40 is distance 10, whatever the
  // object's scale.
  const TrackSample local = sampled.Evaluate(ToFraction(fraction) * sampled.Length());
  const Transform& transform = GetTransform();
  const quat rotation = transform.Rotation();
  TrackSample world;
  world.position = transform.TransformPoint(local.position);
  // Directions are only rotated, so scale cannot change their unit length.
  world.forward = rotation * local.forward;
  world.up = rotation * local.up;
  world.right = rotation * local.right;
  return world;
}

vec3 Track::Forward(double fraction) const {
  const SampledTrack& sampled = Sampled();
  return GetTransform().Rotation() * sampled.Forward(ToFraction(fraction) * sampled.Length());
}

TrackForwards Track::Forwards() const {
  const SampledTrack& sampled = Sampled();
  const quat rotation = GetTransform().Rotation();
  if (looks_.empty() || rotation != looksRotation_) {
    looks_ = sampled.UprightLooks(rotation);
    looksRotation_ = rotation;
  }
  // The result points at the table and at `looks_`; a later call under another rotation replaces
  // those looks in place.
  return TrackForwards(sampled, looks_, _closed);
}

double Track::Project(vec3 worldPoint) const {
  const SampledTrack& sampled = Sampled();
  // A track of one frame has no length to divide by.
  if (sampled.Length() <= 0) return 0;
  return sampled.Project(ToLocal(worldPoint)) / sampled.Length();
}

double Track::Project(vec3 worldPoint, double hintFraction) const {
  const SampledTrack& sampled = Sampled();
  if (sampled.Length() <= 0) return 0;
  return sampled.Project(ToLocal(worldPoint), ToFraction(hintFraction) * sampled.Length()) / sampled.Length();
}

double Track::BruteForceProject(vec3 worldPoint) const {
  const SampledTrack& sampled = Sampled();
  if (sampled.Length() <= 0) return 0;
  return sampled.BruteForceProject(ToLocal(worldPoint)) / sampled.Length();
}

double Track::Travel(double from, float distance) const {
  const float length = Length();
  if (!(length > 0)) return ToFraction(from);
  // On a world length of 50, moving 10 from 0.9 gives 1.1, which wraps to 0.1 when closed and
  // stops at 1 when open.
  return ToFraction(from + static_cast<double>(distance) / length);
}

}  // namespace engine::track
