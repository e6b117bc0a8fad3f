/*
 * Loads an animator from scene JSON and checks that the controller file it names is read, played,
 * reported on and saved back as a path. The fixture registers the component types and writes a
 * controller file; Load wraps a test's fields in a one-object scene and returns its animator.
 * Types and files have to be in place before Load, which looks them up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/SceneFile.h"
#include "tests/engine/data/AssetFolder.h"

using namespace engine;
using namespace engine::anim;
namespace {

class AnimatorTypesTest : public testing_support::AssetFolder {
 protected:
  AnimatorTypesTest() {
    RegisterTypes(data::Registry::Global());
    // Run is the default though it is listed second, and Jump leaves out loop, which makes it a
    // state that ends.
    Write("anim/Human.json", R"({
      "type": "AnimatorController",
      "defaultState": "Run",
      "states": [
        {"name": "Greet", "loop": true, "duration": 2},
        {"name": "Run", "loop": true, "duration": 0.8},
        {"name": "Jump", "duration": 0.5}
      ],
      "transitions": [
        {"from": "any", "to": "Jump", "trigger": "Jump"},
        {"from": "Jump", "to": "Run"}
      ],
      "floatParameters": ["CheerType"]
    })");
  }
  // `fields`: the animator's fields, as the inside of its JSON object.
  Animator* Load(const std::string& fields) {
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; the tests
    // check the returned pointer themselves.
    EXPECT_TRUE(data::LoadSceneFromText(
        *scene, R"({"objects": [{"name": "Body", "components": [{"type": "Animator", )" + fields + "}]}]}",
        "scene.json"));
    return scene->FindObjectOfType<Animator>();
  }
};

TEST_F(AnimatorTypesTest, AnAnimatorPlaysTheControllerFileItNames) {
  LogCapture log;
  Animator* animator = Load(R"("controller": "anim/Human.json", "speed": 1.5)");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(animator->StateName(), "Run");
  EXPECT_EQ(animator->Speed(), 1.5f);
  animator->SetFloat(Animator::StringToHash("CheerType"), 2);
  EXPECT_EQ(animator->GetFloat(Animator::StringToHash("CheerType")), 2);

  animator->SetTrigger(Animator::StringToHash("Jump"));
  Frames(1);
  EXPECT_EQ(animator->StateName(), "Jump");
  Seconds(0.4f);  // the jump lasts 0.5 s of state time, 0.33 s at speed 1.5
  EXPECT_EQ(animator->StateName(), "Run");

  // Only the authored fields are written; the current state and the CheerType value set above are
  // left out.
  EXPECT_EQ(data::SaveComponentText(*data::Registry::Global().Find("Animator"), *animator),
            R"({"controller":"anim/Human.json","speed":1.5})");
}

TEST_F(AnimatorTypesTest, AControllerFileNamingAMissingStateIsReportedWithItsPlace) {
  Write("anim/Fan.json", R"({
    "type": "AnimatorController",
    "states": [{"name": "Cheer", "loop": true, "duration": 1}],
    "transitions": [{"from": "Cheer", "to": "Chear", "trigger": "Wave"}]
  })");
  LogCapture log;
  // The bad transition is only logged: the scene still loads, and with no defaultState the
  // animator starts in the first state.
  Animator* animator = Load(R"("controller": "anim/Fan.json")");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->StateName(), "Cheer");
  EXPECT_TRUE(log.Contains("assets/anim/Fan.json: /transitions/0/to: no state named \"Chear\""));
}

}  // namespace
