#include "engine/track/Track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::track;

namespace {

using testing_support::ExpectNear;

class TrackTest : public testing_support::SceneFixture {
 protected:
  Track& MakeTrack(std::vector<vec3> points, std::vector<float> rolls = {}, bool closed = false) {
    GameObject& go = scene->CreateObject("Track");
    Track& track = go.AddComponent<Track>();
    track.SetPoints(std::move(points));
    track.SetRolls(std::move(rolls));
    track.SetClosed(closed);
    return track;
  }

  // Swings from side to side, climbs and dips, and banks both ways: about 200 units long.
  Track& WindingClimb() {
    std::vector<vec3> points;
    std::vector<float> rolls;
    for (int i = 0; i < 24; ++i) {
      const float a = 0.7f * static_cast<float>(i);
      points.push_back({12 * std::sin(a), 1.5f * static_cast<float>(i) + 3 * std::sin(0.5f * a),
                        8.0f * static_cast<float>(i) + 4 * std::cos(a)});
      rolls.push_back(i % 2 ? 20.0f : -15.0f);
    }
    return MakeTrack(std::move(points), std::move(rolls));
  }

  // Out and back with the two ways 2.5 units apart.
  Track& Hairpin() {
    return MakeTrack({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {1.25f, 0, 43}, {2.5f, 0, 40}, {2.5f, 0, 20}, {2.5f, 0, 0}});
  }

  // Four turns of a corkscrew, each 1.2 units above the last.
  Track& Corkscrew() {
    std::vector<vec3> points;
    for (int i = 0; i <= 48; ++i) {
      const float a = 2 * glm::pi<float>() * static_cast<float>(i) / 12;
      points.push_back({6 * std::cos(a), 1.2f * static_cast<float>(i) / 12, 6 * std::sin(a)});
    }
    return MakeTrack(std::move(points));
  }

  // A closed figure eight whose two ways pass one unit over each other at the crossing.
  Track& FigureEight() {
    std::vector<vec3> points;
    for (int i = 0; i < 16; ++i) {
      const float a = 2 * glm::pi<float>() * static_cast<float>(i) / 16;
      points.push_back({10 * std::sin(a), 0.5f * std::cos(a), 10 * std::sin(a) * std::cos(a)});
    }
    return MakeTrack(std::move(points), {}, true);
  }
};

TEST_F(TrackTest, ProjectReturnsWhatBruteForceReturnsAndTheNearestPoint) {
  Track& track = WindingClimb();
  // A moved and turned track object: the search works in its local space.
  track.GetTransform().SetPosition({5, -2, 10});
  track.GetTransform().SetEulerAngles({0, 30, 0});

  // An independent, denser look at the curve itself, to catch a fault shared by both searches.
  std::vector<vec3> dense;
  for (int i = 0; i <= 8000; ++i) dense.push_back(track.Evaluate(i / 8000.0).position);

  Random::Seed(7);
  const vec3 lo(-30, -20, -20), hi(40, 60, 220);
  for (int i = 0; i < 300; ++i) {
    const vec3 local(Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), Random::Range(lo.z, hi.z));
    const vec3 p = track.GetTransform().TransformPoint(local);
    const double fast = track.Project(p);
    ASSERT_NEAR(fast, track.BruteForceProject(p), 1e-9) << "point " << i;

    float nearest = std::numeric_limits<float>::infinity();
    for (vec3 q : dense) nearest = std::min(nearest, glm::distance(p, q));
    EXPECT_LT(glm::distance(p, track.Evaluate(fast).position), nearest + 0.01f) << "point " << i;
  }
  // A point on the curve projects onto itself.
  for (double f : {0.0, 0.123, 0.5, 0.871, 1.0}) EXPECT_NEAR(track.Project(track.Evaluate(f).position), f, 1e-4);
}

TEST_F(TrackTest, ProjectWithOrWithoutAHintIsTheGlobalNearestOnWindingAndSelfApproachingTracks) {
  struct Case {
    const char* what;
    Track& track;
  };
  const Case cases[] = {{"winding climb", WindingClimb()},
                        {"hairpin", Hairpin()},
                        {"corkscrew", Corkscrew()},
                        {"figure eight", FigureEight()}};
  cases[1].track.GetTransform().SetPosition({-3, 1, 7});
  cases[1].track.GetTransform().SetEulerAngles({0, -50, 10});

  Random::Seed(11);
  for (const Case& c : cases) {
    const Transform& transform = c.track.GetTransform();
    vec3 lo(std::numeric_limits<float>::infinity()), hi(-lo);
    for (const TrackFrame& f : c.track.Frames()) {
      lo = glm::min(lo, f.position);
      hi = glm::max(hi, f.position);
    }
    lo -= vec3(6), hi += vec3(6);
    for (int i = 0; i < 200; ++i) {
      // Mostly where humans run, now and then far away.
      const vec3 near(Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), Random::Range(lo.z, hi.z));
      const vec3 local = i % 10 == 0 ? (lo + hi) * 0.5f + 1000.0f * Random::OnUnitSphere() : near;
      const vec3 p = transform.TransformPoint(local);
      const double expected = c.track.BruteForceProject(p);
      const std::string what = std::string(c.what) + ", point " + std::to_string(i);
      ASSERT_NEAR(c.track.Project(p), expected, 1e-9) << what;
      // The answer itself, a point a step behind, anywhere at all, and hints outside the track.
      const double anywhere = Random::Value();
      for (double hint : {expected, expected - 0.01, expected + 0.03, anywhere, -0.5, 1.5, std::nan("")})
        ASSERT_NEAR(c.track.Project(p, hint), expected, 1e-9) << what << ", hint " << hint;
    }
  }
}

TEST_F(TrackTest, EvaluateLandsBetweenTheTwoSamplesAroundAnyDistance) {
  // A curve whose pieces between samples are far from even, so that every cell of the even
  // index meets both short and long pieces.
  struct Case {
    const char* what;
    Track& track;
  };
  Track& turned = WindingClimb();
  turned.GetTransform().SetEulerAngles({10, 40, 0});
  const Case tracks[] = {{"winding climb", turned}, {"uneven points", MakeTrack({{0, 0, 0}, {0, 0, 0.3f}, {0, 1, 9}, {4, 1, 9.2f}, {4, 0, 30}})}};
  for (const Case& c : tracks) {
    const std::vector<TrackFrame>& frames = c.track.Frames();
    const double length = frames.back().distance;
    std::vector<double> distances = {-1, 0, length, length + 1, std::nan(""), std::numeric_limits<double>::infinity()};
    for (const TrackFrame& f : frames)
      for (double d : {f.distance, std::nextafter(f.distance, -1.0), std::nextafter(f.distance, length + 1)}) distances.push_back(d);
    for (double d = 0; d < length; d += SampledTrack::EvenSpacing)
      for (double e : {d, std::nextafter(d, -1.0), std::nextafter(d, length + 1), d + 0.37 * SampledTrack::EvenSpacing})
        distances.push_back(e);
    for (double d : distances) {
      const double at = std::min(d > 0 ? d : 0.0, length);  // NaN: 0
      size_t i = 0;
      while (i + 2 < frames.size() && frames[i + 1].distance <= at) ++i;
      const double u = (at - frames[i].distance) / (frames[i + 1].distance - frames[i].distance);
      const vec3 chord = c.track.GetTransform().TransformPoint(glm::mix(frames[i].position, frames[i + 1].position, static_cast<float>(u)));
      const TrackSample s = c.track.Evaluate(d / length);
      ASSERT_LT(glm::distance(s.position, chord), 1e-2f) << c.what << ", distance " << d;
      ASSERT_EQ(s.forward, c.track.Forward(d / length)) << c.what << ", distance " << d;
    }
  }
}

TEST_F(TrackTest, FractionsAreSharesOfTheArcLength) {
  // Unevenly spaced points on a line: the curve must neither overshoot nor bunch up.
  Track& track = MakeTrack({{0, 0, 0}, {0, 0, 2}, {0, 0, 5}, {0, 0, 12}});
  EXPECT_NEAR(track.Length(), 12.0f, 1e-4f);
  for (double f : {0.0, 0.1, 0.25, 0.5, 0.77, 1.0})
    ExpectNear(track.Evaluate(f).position, {0, 0, 12 * f}, 1e-3f, "fraction " + std::to_string(f));
  EXPECT_NEAR(track.Travel(0.25, 3), 0.5, 1e-6);
  EXPECT_DOUBLE_EQ(track.Travel(0.9, 6), 1.0);
  EXPECT_DOUBLE_EQ(track.Travel(0.1, -6), 0.0);

  // A scaled track object is longer in the world.
  track.GetTransform().SetLocalScale(2);
  EXPECT_NEAR(track.Length(), 24.0f, 1e-3f);
  EXPECT_NEAR(track.Travel(0.25, 6), 0.5, 1e-6);
}

TEST_F(TrackTest, EndsHitTheFirstAndLastPointsAndOutsideFractionsClamp) {
  Track& track = WindingClimb();
  track.GetTransform().SetPosition({1, 2, 3});
  const vec3 first = track.GetTransform().TransformPoint(track.Points().front());
  const vec3 last = track.GetTransform().TransformPoint(track.Points().back());
  ExpectNear(track.Evaluate(0).position, first, 1e-4f);
  ExpectNear(track.Evaluate(1).position, last, 1e-4f);
  ExpectNear(track.Evaluate(-0.5).position, first, 1e-4f);
  ExpectNear(track.Evaluate(1.5).position, last, 1e-4f);
  ExpectNear(track.Evaluate(std::nan("")).position, first, 1e-4f);
}

TEST_F(TrackTest, FramesAreOrthonormalWithForwardAlongTheCurve) {
  Track& track = WindingClimb();
  track.GetTransform().SetEulerAngles({10, 40, 0});
  const double h = 1e-4;
  for (int i = 1; i < 200; ++i) {
    const double f = i / 200.0;
    const TrackSample s = track.Evaluate(f);
    const vec3 chord = glm::normalize(track.Evaluate(f + h).position - track.Evaluate(f - h).position);
    EXPECT_NEAR(glm::length(s.forward), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(s.forward, chord), 0.9999f) << "fraction " << f;
    EXPECT_NEAR(glm::dot(s.up, s.forward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(s.up), 1.0f, 1e-5f);
    ExpectNear(s.right, glm::normalize(glm::cross(s.up, s.forward)), 1e-5f);
  }
}

TEST_F(TrackTest, UpDoesNotFlipOrTwistOnAClimb) {
  // Flat, a climb with a vertical stretch (the curve bulges slightly past vertical on the way
  // up), then flat again at the top, turning aside.
  Track& track = MakeTrack({{0, 0, 0}, {0, 0, 20}, {0, 10, 25}, {0, 20, 25}, {0, 30, 25}, {0, 40, 30}, {10, 40, 50}});
  const auto& frames = track.Frames();
  float steepest = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GT(glm::dot(frames[i].up, frames[i - 1].up), 0.99f) << "sample " << i;
    // No twist: up stays in the plane of forward and the local up.
    const vec3 across = glm::cross(math::Up, frames[i].forward);
    if (glm::length(across) > 0.05f) {
      EXPECT_NEAR(glm::dot(frames[i].up, glm::normalize(across)), 0, 1e-4f) << "sample " << i;
    }
    steepest = std::max(steepest, frames[i].forward.y);
  }
  EXPECT_GT(steepest, 0.9999f);  // the climb really went vertical
  ExpectNear(track.Evaluate(0).up, math::Up, 1e-5f);
  ExpectNear(track.Evaluate(1).up, math::Up, 1e-5f);
}

TEST_F(TrackTest, RollTurnsUpAboutForward) {
  struct Case {
    std::vector<float> rolls;
    double fraction;
    vec3 up;
  };
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {{}, 0.5, {0, 1, 0}},
      {{90, 90, 90}, 0.5, {-1, 0, 0}},  // a positive roll tilts up towards -x
      {{-90, -90, -90}, 0.5, {1, 0, 0}},
      {{0, 90}, 0.5, {-1, 0, 0}},  // the point in the middle carries its own roll
      {{0, 90, 0}, 0.25, {-h, h, 0}},
  };
  for (const Case& c : cases) {
    Track& track = MakeTrack({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, c.rolls);
    const TrackSample s = track.Evaluate(c.fraction);
    ExpectNear(s.up, c.up, 1e-4f, "rolls of case with up (" + std::to_string(c.up.x) + ", ...)");
    ExpectNear(s.right, glm::normalize(glm::cross(s.up, s.forward)), 1e-5f);
  }
}

TEST_F(TrackTest, ClosedTrackWrapsSmoothly) {
  Track& track = MakeTrack({{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {-10, 0, 10}}, {}, true);
  ExpectNear(track.Evaluate(1).position, {0, 0, 0}, 1e-4f);
  ExpectNear(track.Evaluate(0).forward, track.Evaluate(0.99999).forward, 1e-3f);
  EXPECT_NEAR(track.Travel(0.9, 0.2f * track.Length()), 0.1, 1e-5);
  ExpectNear(track.Evaluate(1.25).position, track.Evaluate(0.25).position, 1e-4f);
  EXPECT_NEAR(track.Project({0, 0, 25}), 0.5, 1e-3);
}

TEST_F(TrackTest, DegeneratePointListsGiveSafeResults) {
  struct Case {
    const char* what;
    std::vector<vec3> points;
    vec3 position;
  };
  const Case cases[] = {
      {"no points", {}, {0, 0, 0}},
      {"one point", {{1, 2, 3}}, {1, 2, 3}},
      {"one point repeated", {{1, 2, 3}, {1, 2, 3}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    Track& track = MakeTrack(c.points);
    EXPECT_EQ(track.Length(), 0.0f) << c.what;
    EXPECT_EQ(track.Project({5, 5, 5}), 0.0) << c.what;
    EXPECT_EQ(track.Travel(0.5, 3), 0.5) << c.what;
    ExpectNear(track.Evaluate(0.7).position, c.position, 1e-6f, c.what);
    EXPECT_EQ(track.Frames().size(), 1u) << c.what;
  }
  // A track far longer than any level keeps its tables bounded and still finds its way.
  Track& huge = MakeTrack({{0, 0, 0}, {0, 0, 1e7f}});
  EXPECT_LE(huge.Frames().size(), static_cast<size_t>(SampledTrack::MaxSamplesPerSegment) + 1);
  EXPECT_NEAR(huge.Evaluate(0.25).position.z, 2.5e6f, 10.0f);
  ExpectNear(huge.Forward(0.7), {0, 0, 1}, 1e-5f);
  // A repeated point is one point, not a stall in the curve.
  Track& repeated = MakeTrack({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}});
  Track& plain = MakeTrack({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  EXPECT_FLOAT_EQ(repeated.Length(), plain.Length());
  ExpectNear(repeated.Evaluate(0.3).position, plain.Evaluate(0.3).position, 1e-6f);
}

TEST_F(TrackTest, NewPointsRebuildTheTable) {
  Track& track = MakeTrack({{0, 0, 0}, {0, 0, 10}});
  EXPECT_NEAR(track.Length(), 10.0f, 1e-4f);
  track.SetPoints({{0, 0, 0}, {0, 0, 30}});
  EXPECT_NEAR(track.Length(), 30.0f, 1e-4f);
  ExpectNear(track.Evaluate(0.5).position, {0, 0, 15}, 1e-3f);
  EXPECT_NEAR(track.Project({1, 0, 20}), 2.0 / 3.0, 1e-4);
}

// The upright look along the track is the look along its forward, on a winding, banked climb,
// and follows new points and a turn of the track's object.
TEST_F(TrackTest, TheUprightLookFacesAlongTheForwardWithTheWorldsUp) {
  Track& track = WindingClimb();
  auto expectLooks = [&](const char* what) {
    const TrackForwards forwards = track.Forwards();
    for (int i = 0; i <= 400; ++i) {
      const double f = i / 400.0;
      const quat look = forwards.UprightLook(f);
      // Blended between the table's steps: off by the square of the turn between two.
      ExpectNear(look * math::Forward, glm::normalize(track.Forward(f)), 5e-5f);
      EXPECT_NEAR(glm::dot(look * math::Right, math::Up), 0, 1e-5f) << what << " at " << f;
    }
  };
  expectLooks("as made");
  track.GetTransform().SetRotation(math::EulerToQuat({0, 70, 10}));
  expectLooks("turned");
  track.SetPoints({{0, 0, 0}, {10, 0, 10}, {0, 5, 20}});
  expectLooks("new points");
}

}  // namespace
