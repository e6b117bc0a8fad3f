#include "engine/track/SampledTrack.h"

#include <algorithm>
#include <cmath>

namespace engine::track {
namespace {

// Control points closer than this are one point: a repeated point would stall the curve.
constexpr float DuplicateDistance = 1e-5f;
// Below this sine of the angle between forward and the local up, the projected up is too
// unsteady to use and the previous frame's up is carried on instead.
constexpr float VerticalLimit = 0.01f;

vec3 OnPlane(vec3 v, vec3 normal) { return v - glm::dot(v, normal) * normal; }

int SamplesFor(float chord) {
  const float wanted = std::ceil(chord / SampledTrack::SampleSpacing);
  if (!(wanted > SampledTrack::MinSamplesPerSegment)) return SampledTrack::MinSamplesPerSegment;
  return wanted < SampledTrack::MaxSamplesPerSegment ? static_cast<int>(wanted) : SampledTrack::MaxSamplesPerSegment;
}

}  // namespace

SampledTrack::SampledTrack(std::span<const vec3> points, std::span<const float> rolls, bool closed) {
  std::vector<vec3> kept;
  std::vector<float> keptRolls;
  for (size_t i = 0; i < points.size(); ++i) {
    if (!kept.empty() && glm::distance(points[i], kept.back()) <= DuplicateDistance) continue;
    kept.push_back(points[i]);
    keptRolls.push_back(i < rolls.size() ? rolls[i] : 0.0f);
  }
  if (closed && kept.size() > 1 && glm::distance(kept.back(), kept.front()) <= DuplicateDistance) {
    kept.pop_back();
    keptRolls.pop_back();
  }
  if (kept.size() < 2) {
    TrackFrame only;
    if (!kept.empty()) only.position = kept.front();
    _frames.push_back(only);
    parameters_.push_back({0, 0});
    even_.push_back({only.position, only.forward, only.up, 0});
    return;
  }

  curve_ = CatmullRom(kept, closed);
  const int segments = curve_.SegmentCount();
  const size_t pointCount = kept.size();
  vec3 baseUp{0};  // the previous frame's up before its roll
  auto add = [&](int segment, float t, float roll) {
    const bool first = _frames.empty();
    TrackFrame f;
    f.position = curve_.Position(segment, t);
    const vec3 d = curve_.Derivative(segment, t);
    const float speed = glm::length(d);
    f.forward = speed > 1e-6f ? d / speed : (first ? math::Forward : _frames.back().forward);
    // The local up projected across the track, keeping the side it was on: past a vertical
    // climb the projection turns over, and the frame must not turn with it.
    vec3 up = OnPlane(math::Up, f.forward);
    if (glm::length(up) < VerticalLimit)
      up = OnPlane(first ? -math::Forward : baseUp, f.forward);
    else if (!first && glm::dot(up, baseUp) < 0)
      up = -up;
    baseUp = glm::normalize(up);
    f.right = glm::normalize(glm::cross(glm::angleAxis(roll * math::Deg2Rad, f.forward) * baseUp, f.forward));
    f.up = glm::cross(f.forward, f.right);
    f.distance = first ? 0.0 : _frames.back().distance + glm::distance(f.position, _frames.back().position);
    _frames.push_back(f);
    parameters_.push_back({segment, t});
  };
  for (int s = 0; s < segments; ++s) {
    const float from = keptRolls[static_cast<size_t>(s)];
    const float to = keptRolls[static_cast<size_t>(s + 1) % pointCount];
    const int n = SamplesFor(glm::distance(curve_.Position(s, 0), curve_.Position(s, 1)));
    for (int k = 0; k < n; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(n);
      add(s, t, from + (to - from) * t);
    }
  }
  add(segments - 1, 1.0f, keptRolls[static_cast<size_t>(segments) % pointCount]);
  std::vector<vec3> positions;
  positions.reserve(_frames.size());
  for (const TrackFrame& f : _frames) positions.push_back(f.position);
  tree_ = PolylineTree(positions);

  // However long the track, the table stays within a few times the samples, whose count the
  // cap per segment bounds.
  const double length = Length();
  const double wanted = std::ceil(length / EvenSpacing);
  const double most = static_cast<double>(EvenStepsPerSample * _frames.size());
  const size_t steps = static_cast<size_t>(wanted >= 1 ? std::min(wanted, most) : 1.0);  // NaN: 1
  stepsPerUnit_ = static_cast<double>(steps) / length;
  steps_ = steps;
  stepsAsDouble_ = static_cast<double>(steps);
  even_.reserve(steps + 1);
  size_t frame = 0;
  for (size_t k = 0; k <= steps; ++k) {
    const double at = k == steps ? length : length * static_cast<double>(k) / static_cast<double>(steps);
    while (frame + 2 < _frames.size() && _frames[frame + 1].distance <= at) ++frame;
    const TrackSample s = CurveAt(frame, at);
    even_.push_back({s.position, s.forward, s.up, static_cast<unsigned>(frame)});
  }
}

TrackSample SampledTrack::CurveAt(size_t frame, double distance) const {
  const TrackFrame& a = _frames[frame];
  const TrackFrame& b = _frames[frame + 1];
  const double span = b.distance - a.distance;
  const float u = span > 0 ? static_cast<float>((distance - a.distance) / span) : 0.0f;
  const CurveParameter pa = parameters_[frame], pb = parameters_[frame + 1];
  // The last sample of a segment is followed by t = 0 of the next one, which is t = 1 of this one.
  const float tb = pb.segment == pa.segment ? pb.t : 1.0f;
  const float t = pa.t + (tb - pa.t) * u;

  TrackSample s;
  s.position = curve_.Position(pa.segment, t);
  const vec3 d = curve_.Derivative(pa.segment, t);
  const float speed = glm::length(d);
  s.forward = speed > 1e-6f ? d / speed : glm::normalize(glm::mix(a.forward, b.forward, u));
  s.right = glm::normalize(glm::cross(OnPlane(glm::mix(a.up, b.up, u), s.forward), s.forward));
  s.up = glm::cross(s.forward, s.right);
  return s;
}

size_t SampledTrack::FrameBefore(double distance) const {
  // The even table names a sample near the answer; the steps from it settle the rounding of the
  // step and the uneven spacing of the samples.
  size_t frame = even_[StepOf(distance).index].frame;
  while (frame > 0 && _frames[frame].distance > distance) --frame;
  while (frame + 2 < _frames.size() && _frames[frame + 1].distance <= distance) ++frame;
  return frame;
}

TrackSample SampledTrack::Evaluate(double distance) const {
  if (even_.size() == 1) return _frames.front();
  const Step step = StepOf(distance);
  const EvenFrame& a = even_[step.index];
  const EvenFrame& b = even_[step.index + 1];
  TrackSample s;
  s.position = glm::mix(a.position, b.position, step.u);
  s.forward = ForwardBetween(a, b, step.u);
  s.right = glm::normalize(glm::cross(glm::mix(a.up, b.up, step.u), s.forward));
  s.up = glm::cross(s.forward, s.right);
  return s;
}

std::vector<SampledTrack::LookSpan> SampledTrack::UprightLooks(quat rotation) const {
  auto lookAt = [&](const EvenFrame& e) { return math::LookRotation(rotation * e.forward, math::Up); };
  std::vector<LookSpan> looks;
  looks.reserve(std::max<size_t>(steps_, 1));
  quat from = lookAt(even_.front());
  if (steps_ == 0) looks.push_back({from, from});
  for (size_t k = 1; k <= steps_; ++k) {
    const quat next = lookAt(even_[k]);
    looks.push_back({from, glm::dot(from, next) < 0 ? -next : next});
    from = next;
  }
  return looks;
}

double SampledTrack::DistanceOf(const PolylineTree::Nearest& nearest) const {
  if (nearest.piece < 0) return 0;  // a point with a NaN coordinate is near nothing
  const double from = _frames[static_cast<size_t>(nearest.piece)].distance;
  const double to = _frames[static_cast<size_t>(nearest.piece) + 1].distance;
  return from + (to - from) * nearest.along;
}

double SampledTrack::Project(vec3 point) const { return DistanceOf(tree_.Find(point)); }

double SampledTrack::Project(vec3 point, double hintDistance) const {
  return DistanceOf(tree_.Find(point, static_cast<int>(FrameBefore(hintDistance))));
}

double SampledTrack::BruteForceProject(vec3 point) const { return DistanceOf(tree_.BruteForceFind(point)); }

}  // namespace engine::track
