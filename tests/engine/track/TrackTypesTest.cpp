/*
 * Takes the track components through their data form: JSON text to a template, the template to
 * live objects, and the components back to text. The first test follows one level all the way
 * round and checks the fields, the links to the track and the placing along it. The second feeds
 * in tracks that must be refused and checks the exact message, which carries the source name and
 * the path of the offending field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/Template.h"
#include "engine/track/RegisterTypes.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"
#include "engine/track/TrackPositioner.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::track;

namespace {

class TrackTypesTest : public testing_support::SceneFixture {
 protected:
  // The fixture is constructed anew for each test while the registry is global, so registering the
  // same types again must be harmless when both tests run in one process.
  TrackTypesTest() { RegisterTypes(data::Registry::Global()); }
};

// A level: the track on its root, a follower and a positioned gate below it.
TEST_F(TrackTypesTest, ALevelTemplateSetsEveryAuthoredFieldAndPlacesAlongItsTrack) {
  // Capturing starts before the text is parsed, so the error count below covers both reading the
  // template and instantiating it.
  LogCapture log;
  auto t = data::TemplateFromText(R"({"name": "Level_02",
    "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 30], [8, 3, 60], [0, 0, 95]],
                    "rolls": [0, 15, -10, 0], "radius": 3.25, "arc": 180, "closed": false}],
    "children": [
      {"name": "Crowd", "components": [{"type": "TrackFollower", "track": ".", "followSpeed": 5, "follow": true,
                                        "startPosition": 0.25, "offset": [1.5, 0.5]}]},
      {"name": "Gates", "components": [{"type": "TrackPositioner", "track": null, "position": 0.75,
                                        "offset": [-2, 0], "rotation": [0, 90, 0]}]}]})",
                                  "levels/Level_02.json");
  ASSERT_NE(t, nullptr);
  GameObject* level = scene->Instantiate(*t);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  const auto& track = *level->GetComponent<Track>();
  ASSERT_EQ(track.Points().size(), 4u);
  EXPECT_EQ(track.Points()[2], vec3(8, 3, 60));
  EXPECT_EQ(track.Rolls()[1], 15);
  EXPECT_EQ(track.Radius(), 3.25f);
  EXPECT_EQ(track.Arc(), 180);
  EXPECT_FALSE(track.Closed());

  const auto& follower = *scene->Find("Level_02/Crowd")->GetComponent<TrackFollower>();
  // The authored "." names the template's root, which is the object that carries the track, not
  // Crowd itself.
  EXPECT_EQ(follower.GetTrack(), &track);
  EXPECT_EQ(follower.FollowSpeed(), 5);
  EXPECT_TRUE(follower.Follow());
  EXPECT_EQ(follower.StartPosition(), 0.25);
  EXPECT_EQ(follower.Percent(), 0.25);  // placed there when created
  EXPECT_EQ(follower.Offset(), vec2(1.5f, 0.5f));
  EXPECT_LT(glm::distance(follower.GetTransform().Position(), track.Evaluate(0.25).Place({1.5f, 0.5f})), 1e-4f);

  const auto& gates = *scene->Find("Level_02/Gates")->GetComponent<TrackPositioner>();
  EXPECT_EQ(gates.GetTrack(), &track);  // none authored: the ancestor's
  EXPECT_EQ(gates.Percent(), 0.75);
  EXPECT_EQ(gates.Rotation(), vec3(0, 90, 0));
  EXPECT_LT(glm::distance(gates.GetTransform().Position(), track.Evaluate(0.75).Place({-2, 0})), 1e-4f);

  const auto& registry = data::Registry::Global();
  // The level's transform is the root that object references are written against, which is why a
  // link to the level's track comes out as "." again. The type name must be registered, as the
  // result of Find is dereferenced.
  auto saved = [&](const char* type, const engine::Component& c) {
    return data::SaveComponentText(*registry.Find(type), c, &level->GetTransform());
  };
  // The text is compared exactly: keys in alphabetical order, no spaces, and floats with a decimal
  // part, so the authored 180 returns as 180.0.
  EXPECT_EQ(saved("Track", track),
            R"({"arc":180.0,"closed":false,"points":[[0.0,0.0,0.0],[0.0,0.0,30.0],[8.0,3.0,60.0],[0.0,0.0,95.0]],)"
            R"("radius":3.25,"rolls":[0.0,15.0,-10.0,0.0]})");
  EXPECT_EQ(saved("TrackFollower", follower),
            R"({"follow":true,"followSpeed":5.0,"offset":[1.5,0.5],"startPosition":0.25,"track":"."})");
  // The track is the ancestor's, found when it woke.
  EXPECT_EQ(saved("TrackPositioner", gates), R"({"offset":[-2.0,0.0],"position":0.75,"rotation":[0.0,90.0,0.0],"track":"."})");
}

}  // namespace

namespace {

TEST_F(TrackTypesTest, ATrackThatCannotBeFollowedIsRefusedAtTheField) {
  const struct {
    std::string fields;  // the inside of the track's JSON object
    std::string message;
  } cases[] = {
      {R"("points": [])", "/components/0/points: a track needs at least two distinct control points, got none"},
      {R"("points": [[1, 2, 3]])", "/components/0/points: a track needs at least two distinct control points, got 1 at one place"},
      {R"("points": [[1, 2, 3], [1, 2, 3], [1, 2, 3]])",
       "/components/0/points: a track needs at least two distinct control points, got 3 at one place"},
      {"", "/components/0/points: missing required value"},
      {R"("points": [[0, 0, 0], [0, 0, 9]], "radius": 0)", "/components/0/radius: the radius must be above 0, got 0.0"},
      {R"("points": [[0, 0, 0], [0, 0, 9]], "radius": -2.5)", "/components/0/radius: the radius must be above 0, got -2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    LogCapture log;
    // The comma is added only when there are fields. A trailing comma would make the JSON itself
    // invalid, and the empty case would then fail on syntax instead of on the missing points.
    auto t = data::TemplateFromText(
        R"({"name": "Level", "components": [{"type": "Track")" + (c.fields.empty() ? "" : ", " + c.fields) + "}]}",
        "level.json");
    EXPECT_EQ(t, nullptr);
    // Exactly one error per refused track, with no follow-up messages. Stopping here on a mismatch
    // also keeps back() from being called on an empty list.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Lines().back().text, "level.json: " + c.message);
  }
}

}  // namespace
