/*
 * Runs a crowd through count portals on the straight track of the crowd scene and checks what each
 * one leaves behind: the number of humans, the effect, the sound, the state of its neighbours and
 * its label. A test writes its portals as JSON, turns them into a template, instantiates that and
 * then starts the run, so the same loader and number range apply as for a level file. The fixture
 * supplies two sound packs whose clips it owns, which lets a test tell by address which sound was
 * chosen. Portals have to be placed before the run starts, since the crowd soon reaches them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "Game/CountPortal/CountModifierPortal.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/fx/ParticleEffect.h"
#include "tests/game/Game/CrowdScene.h"

using Game::CountPortal::CountModifierPortal;
using Game::CountPortal::OperationType;
using Imported_Assets::Data_Holder::SoundHolder;
using Imported_Assets::Data_Holder::SoundNames;

namespace {

// A portal across the track: a volume the width of the tube, its label and its effect. `at` is
// its path in the file it is written in.
std::string PortalJson(const std::string& name, float x, float z, const std::string& operation, int value,
                       const std::string& at = "") {
  // With `at` as "L1/" the portal refers to "L1/Label" and "L1/Effect", while the children keep
  // their plain names. The prefix is needed when the portal is itself a child, because the paths
  // start at the root of the file's object.
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 0.5, " + std::to_string(z) +
         R"(], "components": [{"type": "BoxCollider", "size": [3, 3, 0.3]},
           {"type": "CountModifierPortal", "OperationType": ")" + operation + R"(", "Value": )" +
         std::to_string(value) + R"(, "_text": ")" + at + R"(Label", "_effect": ")" + at + R"(Effect"}],
         "children": [{"name": "Label", "components": [{"type": "WorldTextLabel"}]},
                      {"name": "Effect", "components": [{"type": "ParticleEffect", "playOnAwake": false,
                                                         "looping": false}]}]})";
}

class CountPortals : public crowd_test::CrowdScene {
 protected:
  // The base constructor has already loaded the scene and the level manager when this body runs.
  CountPortals() {
    // Long enough to be still playing when a test looks.
    addClip.SetSamples(1, 1000, std::vector<std::int16_t>(5000));
    loseClip.SetSamples(1, 1000, std::vector<std::int16_t>(5000));
    // The packs must be in place before Init. One clip in each leaves no choice of which one
    // plays.
    sounds.soundPacks = {{SoundNames::AddUnitsEffect, {{&addClip, 1}}}, {SoundNames::RemoveUnitsEffect, {{&loseClip, 1}}}};
    sounds.Init();
    // The leader appears two frames after the followers are placed. After three frames the crowd
    // counts 1, the starting number of the sums below.
    Frames(3);
  }
  // The portal component must sit on the template's root object, or there is nothing to
  // dereference here.
  CountModifierPortal& Place(const std::string& json) {
    return *scene->Instantiate(*Template(json))->GetComponent<CountModifierPortal>();
  }
  // The sounds playing under the main camera.
  std::vector<engine::audio::AudioSource*> Playing() {
    std::vector<engine::audio::AudioSource*> out;
    // Counts player objects, not whether they still sound, and passes over those already marked
    // for destruction.
    for (engine::Transform* child : scene->Find("MainCamera")->GetTransform().Children())
      if (child->GetGameObject().Name() == "AudioPlayer" && !child->GetGameObject().IsPendingDestroy())
        out.push_back(child->GetGameObject().GetComponent<engine::audio::AudioSource>());
    return out;
  }

  // Declared before the holder that points at them, so they are destroyed after it.
  engine::audio::AudioClip addClip, loseClip;
  SoundHolder sounds;
};

TEST_F(CountPortals, APortalChangesTheCrowdOnceWithOneEffectAndOneSound) {
  // The leader and 6 more make 7.
  crowd().Apply(OperationType::Add, 6);
  CountModifierPortal& portal = Place(PortalJson("Gate", 0, 5, "Multiply", 3));
  int triggered = 0;
  portal.OnHumanTriggered.Add([&] {
    ++triggered;
    EXPECT_EQ(crowd().Count(), 7);  // the listeners act before the crowd changes
  });
  StartRun();
  Seconds(1.5f);
  EXPECT_EQ(triggered, 1);
  // 7 * 3 = 21; a second trigger would have made it 63.
  EXPECT_EQ(crowd().Count(), 21);
  // The effect does not loop, so it may have stopped emitting while its particles are still alive;
  // either state shows that it was started.
  EXPECT_TRUE(scene->Find("Gate/Effect")->GetComponent<engine::fx::ParticleEffect>()->IsPlaying() ||
              scene->Find("Gate/Effect")->GetComponent<engine::fx::ParticleEffect>()->IsAlive());
  const auto playing = Playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0]->Clip(), &addClip);
  // The pitch may differ from one play to the next, so a band around 1 is checked and not a single
  // value.
  EXPECT_GE(playing[0]->Pitch(), 0.9f);
  EXPECT_LE(playing[0]->Pitch(), 1.1f);
}

TEST_F(CountPortals, ShrinkingPortalsPlayTheLosingSoundWhateverTheNumbers) {
  crowd().Apply(OperationType::Add, 6);
  // Dividing by 1 leaves 7 humans, so the sound can only have been picked by the operation, not by
  // comparing the counts before and after.
  Place(PortalJson("Gate", 0, 5, "Divide", 1));
  StartRun();
  Seconds(1.5f);
  EXPECT_EQ(crowd().Count(), 7);
  const auto playing = Playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0]->Clip(), &loseClip);
}

// A portal's number is 1 to 10000 whatever it does: dividing by 0 or -1, or a number that would
// spawn humans until the memory is gone, is refused when the file loads, naming file and value.
TEST_F(CountPortals, APortalNumberOutsideOneToTenThousandIsRefusedAtLoad) {
  struct Case {
    const char* operation;
    int value;
    const char* message;
  };
  const Case cases[] = {
      {"Divide", 0, "0 is out of range: from 1 to 10000"},
      {"Divide", -1, "-1 is out of range: from 1 to 10000"},
      {"Remove", 0, "0 is out of range: from 1 to 10000"},
      {"Multiply", 1000000000, "1000000000 is out of range: from 1 to 10000"},
      {"Add", 100000000, "100000000 is out of range: from 1 to 10000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.value));
    // A fresh capture for each case, so the single error counted below belongs to this case alone.
    engine::LogCapture log;
    EXPECT_EQ(engine::data::TemplateFromText(PortalJson("Gate", 0, 5, c.operation, c.value),
                                             "levels/Gate.json"),
              nullptr);
    // The index in the path counts from 0: component 1 is the portal, after the box collider.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string("levels/Gate.json: /components/1/Value: ") + c.message), 1);
  }
  // The upper limit itself is still accepted.
  EXPECT_NE(engine::data::TemplateFromText(PortalJson("Gate", 0, 5, "Add", 10000), "levels/Gate.json"),
            nullptr);
}

// L1 and L2 stand in the crowd's way at z 5 and 9, and R1 off to the side at x 4. R2 is in the way
// too, at z 13, so it would take one human if entering L1 had not shut its row.
TEST_F(CountPortals, TakingOneRowShutsTheOtherRowAndTheDivider) {
  Template(R"({"name": "Pair", "components": [{"type": "CountPortalsDouble", "_centerObstacle": "Divider",
      "_leftPortals": ["L1", "L2"], "_rightPortals": ["R1", "R2"]}],
    "children": [)" + PortalJson("L1", 0, 5, "Add", 2, "L1/") + "," + PortalJson("L2", 0, 9, "Add", 3, "L2/") + "," +
           PortalJson("R1", 4, 5, "Add", 100, "R1/") + "," + PortalJson("R2", 0, 13, "Remove", 1, "R2/") + R"(,
      {"name": "Divider", "position": [2, 0.5, 5], "components": [{"type": "BoxCollider"}, {"type": "Obstacle"}]}]})");
  scene->Instantiate(*templates.back());
  StartRun();
  Seconds(3.5f);
  EXPECT_EQ(crowd().Count(), 6);  // 1 + 2 + 3; the right row's portal in the crowd's way did nothing
  EXPECT_FALSE(scene->Find("Pair/R1")->GetComponent<engine::physics::Collider>()->Enabled());
  EXPECT_FALSE(scene->Find("Pair/R2")->GetComponent<engine::physics::Collider>()->Enabled());
  // The row that was taken stays open, which is what lets L2 add its 3 after L1.
  EXPECT_TRUE(scene->Find("Pair/L2")->GetComponent<engine::physics::Collider>()->Enabled());
  EXPECT_FALSE(scene->Find("Pair/Divider")->ActiveSelf());
}

TEST_F(CountPortals, TheLabelShowsTheSignAndTheNumberInTheOperationsColour) {
  // The sign and the colour follow the operation, and the number is written with its own sign.
  // That is why Add with -3 reads "+-3" and stays green.
  const struct {
    const char* operation;
    int value;
    const char* text;
    engine::Color color;
  } labels[] = {{"Add", 10, "+10", {0, 1, 0, 1}},
                {"Remove", 5, "-5", {1, 0, 0, 1}},
                {"Multiply", 2, "\u00d72", {0, 1, 0, 1}},
                {"Divide", 3, "\u00f73", {1, 0, 0, 1}},
                {"Add", -3, "+-3", {0, 1, 0, 1}}};
  for (const auto& l : labels) {
    // Placed at z 50 with the run never started, so no portal is entered. The file's value of 1
    // only gets it past the range check.
    CountModifierPortal& portal = Place(PortalJson("Gate", 0, 50, l.operation, 1));
    portal.Value = l.value;  // set by code: a file cannot hold a number below 1
    portal.RefreshLabel();
    // Looked up from the portal itself, since each pass leaves another object named Gate in the
    // scene.
    auto& label = *portal.GetGameObject().GetTransform().Find("Label")->GetGameObject().GetComponent<engine::ui::WorldTextLabel>();
    EXPECT_EQ(label.Text(), l.text);
    EXPECT_EQ(label.GetColor(), l.color) << l.text;
  }
}

}  // namespace
