/*
 * Describes the three track components to the data layer, giving each field its authored name,
 * help text and, for two of them, a check, and then registers each component with its description.
 * A check returns an empty string for a good value and otherwise a message that includes what it
 * got.
 */
#include "engine/track/RegisterTypes.h"

#include "engine/core/JsonText.h"
#include "engine/data/Registry.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"
#include "engine/track/TrackPositioner.h"

namespace engine::track {

namespace {

// A curve through one place has no length: whatever follows it never reaches the end.
std::string TooFewPoints(const std::vector<vec3>& points) {
  // One point that differs from the first is enough: (0,0,0), (0,0,0), (1,0,0) passes at the
  // third, while two equal points fall through to the message. An empty list skips the loop, so
  // front() is not called on it.
  for (const vec3& p : points)
    if (p != points.front()) return "";
  return "a track needs at least two distinct control points, got " +
         (points.empty() ? std::string("none") : std::to_string(points.size()) + " at one place");
}

std::string NotPositive(const float& radius) {
  // Asking for radius > 0, rather than refusing radius <= 0, also turns away NaN, which is not
  // greater than anything.
  return radius > 0 ? "" : "the radius must be above 0, got " + JsonText::NumberExcerpt(radius, 20);
}

}  // namespace

void Track::Reflect(data::TypeBuilder<Track>& b) {
  b.Field("points", &Track::_points,
          {.help = "Control points the curve passes through, in this object's space; at least two distinct.",
           .required = true},
          &TooFewPoints)
      .Field("rolls", &Track::_rolls,
             {.help = "Degrees of roll about the track's forward at each control point; missing ones are 0."})
      .Field("radius", &Track::_radius, {.help = "Radius of the half-pipe, in world units; above 0."}, &NotPositive)
      .Field("arc", &Track::_arc, {.help = "Degrees of the half-pipe's cross-section."})
      .Field("closed", &Track::_closed, {.help = "The last point joins the first."});
}

// Fractions are doubles at run time, so that long tracks keep small steps; authored as floats.
void TrackFollower::Reflect(data::TypeBuilder<TrackFollower>& b) {
  // The start position goes through a pair of functions because its member is a double while the
  // authored type is float. Writing widens the float exactly, so an authored 0.1 is held as about
  // 0.1000000015.
  b.Field("track", &TrackFollower::_track)
      .Field("followSpeed", &TrackFollower::_followSpeed, {.help = "World units per second along the arc."})
      .Field("follow", &TrackFollower::_follow, {.help = "Moving; off, it stays where it is."})
      .Property<float>(
          "startPosition", [](const TrackFollower& f) { return static_cast<float>(f._startPosition); },
          [](TrackFollower& f, float fraction) { f._startPosition = fraction; },
          {.help = "Fraction of the track it is placed at when created, 0 start to 1 end."})
      .Field("offset", &TrackFollower::_offset, {.help = "Sideways (x) and up (y) in the track's frame."});
}

void TrackPositioner::Reflect(data::TypeBuilder<TrackPositioner>& b) {
  // Reading the position narrows the double to float, so writing back a value just read can move
  // it slightly. Just below 1, floats are about 0.00000006 apart, which on a track 100000 units
  // long is 0.006 units.
  b.Field("track", &TrackPositioner::_track, {.help = "None: the track of the nearest ancestor."})
      .Property<float>(
          "position", [](const TrackPositioner& p) { return static_cast<float>(p._position); },
          [](TrackPositioner& p, float fraction) { p._position = fraction; },
          {.help = "Fraction of the track, 0 start to 1 end."})
      .Field("offset", &TrackPositioner::_offset, {.help = "Sideways (x) and up (y) in the track's frame."})
      .Field("rotation", &TrackPositioner::_rotation, {.help = "Euler degrees applied after the track's frame."});
}

void RegisterTypes(data::Registry& registry) {
  registry.Component<Track>("Track", &Track::Reflect);
  registry.Component<TrackFollower>("TrackFollower", &TrackFollower::Reflect);
  registry.Component<TrackPositioner>("TrackPositioner", &TrackPositioner::Reflect);
}

}  // namespace engine::track
