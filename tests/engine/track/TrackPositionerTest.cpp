/*
 * Checks that a positioner puts its object on a track at a given fraction, with an offset and an
 * extra rotation, both when it wakes and on a later SetPercent. Objects are created dormant, given
 * their components and values, and only then woken through the root, so the setters run before the
 * placement that is checked. No frames are run, so placing cannot wait for an update.
 */
#include "engine/track/TrackPositioner.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::track;

namespace {

using testing_support::ExpectNear;

// The euler turn is multiplied on the right, so it acts within the track's frame. A quaternion and
// its negative are the same rotation, hence the absolute dot product; 0.99999 allows about half a
// degree of difference.
void ExpectPlaced(const Transform& t, const Track& track, double fraction, vec2 offset, vec3 euler) {
  const TrackSample s = track.Evaluate(fraction);
  ExpectNear(t.Position(), s.Place(offset), 1e-4f, "position");
  const quat expected = s.Rotation() * math::EulerToQuat(euler);
  EXPECT_GT(std::abs(glm::dot(t.Rotation(), expected)), 0.99999f);
}

using TrackPositionerTest = testing_support::SceneFixture;

// A level as a template builds it: the whole tree first, then every Awake, parents first.
TEST_F(TrackPositionerTest, PlacesOnItsAncestorsTrackWhenCreated) {
  GameObject& level = scene->CreateDormantObject("Level", nullptr);
  level.GetTransform().SetPosition({0, 5, 100});
  level.GetTransform().SetEulerAngles({0, 90, 0});
  Track& track = level.AddComponent<Track>();
  track.SetPoints({{0, 0, 0}, {8, 2, 30}, {-3, 0, 60}});
  // Gates has no track of its own, so the search from Left has to go past its parent to reach
  // Level.
  GameObject& gates = scene->CreateDormantObject("Gates", &level.GetTransform());
  GameObject& left = scene->CreateDormantObject("Left", &gates.GetTransform());
  TrackPositioner& positioner = left.AddComponent<TrackPositioner>();
  positioner.SetOffset({-1.2f, 0.4f});
  positioner.SetRotation({0, 180, 0});
  positioner.SetPercent(0.25);
  scene->WakeUp(level);

  EXPECT_EQ(positioner.GetTrack(), &track);
  ExpectPlaced(left.GetTransform(), track, 0.25, {-1.2f, 0.4f}, {0, 180, 0});

  positioner.SetPercent(0.75);
  ExpectPlaced(left.GetTransform(), track, 0.75, {-1.2f, 0.4f}, {0, 180, 0});
}

TEST_F(TrackPositionerTest, ATrackLaterInTheTemplateIsReadyWhenAskedFirst) {
  GameObject& level = scene->CreateDormantObject("Level", nullptr);
  GameObject& barrel = scene->CreateDormantObject("Barrel", &level.GetTransform());
  GameObject& road = scene->CreateDormantObject("Road", &level.GetTransform());
  road.GetTransform().SetPosition({0, 0, 50});
  Track& track = road.AddComponent<Track>();
  track.SetPoints({{0, 0, 0}, {0, 0, 40}});
  TrackPositioner& positioner = barrel.AddComponent<TrackPositioner>();
  positioner.SetTrack(&track);
  positioner.SetPercent(0.5);
  scene->WakeUp(level);  // the barrel awakes before the road
  // Half of the road's 40 units plus the road's own position: 20 + 50 = 70. A track read before
  // its object's transform counts would give 20.
  ExpectNear(barrel.GetTransform().Position(), {0, 0, 70}, 1e-3f);
}

TEST_F(TrackPositionerTest, WithoutATrackItSaysSoAndStaysPut) {
  LogCapture log;
  GameObject& go = scene->CreateDormantObject("Lost", nullptr);
  go.GetTransform().SetPosition({1, 2, 3});
  go.AddComponent<TrackPositioner>();
  scene->WakeUp(go);
  // The message has to name the object, and the next check keeps it below error level.
  EXPECT_TRUE(log.Contains("Lost"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ExpectNear(go.GetTransform().Position(), {1, 2, 3}, 1e-6f);
}

}  // namespace
