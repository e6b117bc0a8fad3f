#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneFile.h"
#include "tests/engine/data/AssetFolder.h"

using namespace engine;
using namespace engine::anim;
using nlohmann::json;

namespace {

class AnimatorTypesTest : public testing_support::AssetFolder {
 protected:
  AnimatorTypesTest() {
    RegisterTypes(data::Registry::Global());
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
  Animator* Load(json animator) {
    animator["type"] = "Animator";
    const json file = {{"objects", {{{"name", "Body"}, {"components", {animator}}}}}};
    EXPECT_TRUE(data::LoadSceneFromJson(*scene, file, "scene.json"));
    return scene->FindObjectOfType<Animator>();
  }
};

TEST_F(AnimatorTypesTest, AnAnimatorPlaysTheControllerFileItNames) {
  const json fields = {{"controller", "anim/Human.json"}, {"speed", 1.5}};
  LogCapture log;
  Animator* animator = Load(fields);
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

  EXPECT_EQ(data::SaveComponentFields(*data::Registry::Global().Find("Animator"), *animator), fields);
}

TEST_F(AnimatorTypesTest, AControllerFileNamingAMissingStateIsReportedWithItsPlace) {
  Write("anim/Fan.json", R"({
    "type": "AnimatorController",
    "states": [{"name": "Cheer", "loop": true, "duration": 1}],
    "transitions": [{"from": "Cheer", "to": "Chear", "trigger": "Wave"}]
  })");
  LogCapture log;
  Animator* animator = Load({{"controller", "anim/Fan.json"}});
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->StateName(), "Cheer");
  EXPECT_TRUE(log.Contains("assets/anim/Fan.json: /transitions/0/to: no state named \"Chear\""));
}

}  // namespace
