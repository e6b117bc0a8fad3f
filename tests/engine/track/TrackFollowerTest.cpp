/*
 * Runs followers on small tracks for a fixed number of frames and checks where they end up.
 * Percent is a fraction of the track's arc from 0 to 1, and a frame with the follow switch on
 * advances it by speed times game time. Poses are compared either with the track's own Evaluate
 * and Place or with coordinates worked out by hand. SetPercent and Restart are checked without
 * running a frame, since they have to place the object themselves.
 */
#include "engine/track/TrackFollower.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ExpectNear.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::track;

namespace {

using testing_support::ExpectNear;

class TrackFollowerTest : public testing_support::SceneFixture {
 protected:
  Track& MakeTrack(std::vector<vec3> points, std::vector<float> rolls = {}) {
    Track& track = scene->CreateObject("Track").AddComponent<Track>();
    track.SetPoints(std::move(points));
    track.SetRolls(std::move(rolls));
    return track;
  }
  TrackFollower& MakeFollower(Track& track, float speed) {
    TrackFollower& follower = scene->CreateObject("Crowd").AddComponent<TrackFollower>();
    follower.SetTrack(&track);
    follower.SetFollowSpeed(speed);
    return follower;
  }
  // Needs a follower whose track is set, as the track is read through it. The offset shifts only
  // the position; forward and up must be the track's own at that fraction.
  void ExpectPlacedAt(const TrackFollower& follower, double fraction) {
    const TrackSample s = follower.GetTrack()->Evaluate(fraction);
    const Transform& t = follower.GetTransform();
    ExpectNear(t.Position(), s.Place(follower.Offset()), 1e-4f, "position");
    ExpectNear(t.Forward(), s.forward, 1e-4f, "forward");
    ExpectNear(t.Up(), s.up, 1e-4f, "up");
  }
};

TEST_F(TrackFollowerTest, TravelsFollowSpeedTimesTimeAlongTheArcWhileOn) {
  Track& track = MakeTrack({{0, 0, 0}, {6, 1, 20}, {-4, 3, 40}, {0, 0, 60}});
  TrackFollower& follower = MakeFollower(track, 5);
  follower.SetOffset({0.5f, 0.2f});
  follower.SetFollow(true);
  Frames(120);
  EXPECT_NEAR(follower.Percent() * track.Length(), 5.0 * 120 * Step, 1e-3);
  ExpectPlacedAt(follower, follower.Percent());

  follower.SetFollow(false);
  const double stopped = follower.Percent();
  Frames(30);
  EXPECT_EQ(follower.Percent(), stopped);

  // Game time drives it: at time scale 0 it stands still even with the switch on.
  follower.SetFollow(true);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(follower.Percent(), stopped);
}

TEST_F(TrackFollowerTest, StopsAtTheEndAndReportsItOnce) {
  Track& track = MakeTrack({{0, 0, 0}, {0, 0, 10}});
  TrackFollower& follower = MakeFollower(track, 4);
  int reached = 0;
  follower.OnEndReached.Add([&] { ++reached; });
  follower.SetFollow(true);
  // The 10 units take 2.5 seconds of game time at speed 4. The switch stays on after the arrival,
  // so an end reported again in each later frame would show in the count.
  Frames(60 * 5);
  EXPECT_EQ(follower.Percent(), 1.0);
  EXPECT_EQ(reached, 1);
  ExpectNear(follower.GetTransform().Position(), {0, 0, 10}, 1e-4f);

  // Back from the end, it can arrive again.
  follower.SetPercent(0.9);
  Frames(60);
  EXPECT_EQ(follower.Percent(), 1.0);
  EXPECT_EQ(reached, 2);
}

TEST_F(TrackFollowerTest, OffsetIsSidewaysAndUpInTheTracksFrame) {
  struct Case {
    const char* what;
    std::vector<float> rolls;
    vec3 position;  // at fraction 0.5 of a straight track along z from 0 to 20, offset (1.5, 0.5)
    vec3 up;
  };
  // With a roll of 90 the track's up is (-1, 0, 0) and its right, up cross forward, is (0, 1, 0).
  // The offset then gives 1.5 * right + 0.5 * up = (-0.5, 1.5, 0), added to the track point (0, 0,
  // 10).
  const Case cases[] = {
      {"level", {}, {1.5f, 0.5f, 10}, {0, 1, 0}},
      {"rolled a quarter turn", {90, 90}, {-0.5f, 1.5f, 10}, {-1, 0, 0}},
      {"rolled the other way", {-90, -90}, {0.5f, -1.5f, 10}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    Track& track = MakeTrack({{0, 0, 0}, {0, 0, 20}}, c.rolls);
    TrackFollower& follower = MakeFollower(track, 0);
    follower.SetOffset({1.5f, 0.5f});
    follower.SetPercent(0.5);
    ExpectNear(follower.GetTransform().Position(), c.position, 1e-4f, c.what);
    ExpectNear(follower.GetTransform().Up(), c.up, 1e-4f, c.what);
    ExpectNear(follower.GetTransform().Forward(), {0, 0, 1}, 1e-4f, c.what);
  }
}

TEST_F(TrackFollowerTest, SetPercentAndRestartPlaceAtOnce) {
  Track& track = MakeTrack({{0, 0, 0}, {10, 2, 20}, {0, 4, 40}});
  TrackFollower& follower = MakeFollower(track, 5);
  follower.SetOffset({-1, 0.3f});
  follower.SetPercent(0.4);
  EXPECT_EQ(follower.Percent(), 0.4);
  ExpectPlacedAt(follower, 0.4);

  follower.Restart(0.03);
  EXPECT_EQ(follower.StartPosition(), 0.03);
  EXPECT_EQ(follower.Percent(), 0.03);
  ExpectPlacedAt(follower, 0.03);
  // Nothing in this test turned following on, so this shows that Restart does not start it.
  EXPECT_FALSE(follower.Follow());
}

TEST_F(TrackFollowerTest, WithoutATrackNothingHappens) {
  Track& track = MakeTrack({{0, 0, 0}, {0, 0, 10}});
  TrackFollower& follower = MakeFollower(track, 5);
  // A place off the track, so that the last check can tell a follower that moved from one that
  // never did.
  follower.GetTransform().SetPosition({3, 3, 3});
  follower.SetFollow(true);
  scene->Destroy(track.GetGameObject());
  Frames(10);
  EXPECT_EQ(follower.GetTrack(), nullptr);
  // It moved in the first frame, before the track went at the end of that frame.
  ExpectNear(follower.GetTransform().Position(), {0, 0, 5 * Step}, 1e-4f);
}

}  // namespace
