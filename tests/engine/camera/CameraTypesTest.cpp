#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneFile.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::camera;
using nlohmann::json;

namespace {

class CameraTypesTest : public testing_support::SceneFixture {
 protected:
  CameraTypesTest() { RegisterTypes(data::Registry::Global()); }
};

TEST_F(CameraTypesTest, ASceneFileSetsEveryAuthoredField) {
  const json brainFields = {{"blendTime", 1.5}};
  const json vcamFields = {{"priority", 3},       {"follow", "Rig/Anchor"}, {"lookAt", "Rig"},
                           {"followOffset", {0, 2, -5}}, {"lookAtOffset", {0, 1, 0}}, {"damping", 0.25}};
  json brain = brainFields, vcam = vcamFields;
  brain["type"] = "CameraBrain";
  brain["enabled"] = false;
  vcam["type"] = "VirtualCamera";
  const json file = {
      {"objects",
       {{{"name", "Main Camera"},
         {"components", {{{"type", "Camera"}, {"fieldOfView", 40}, {"nearClip", 0.5}, {"farClip", 300}}, brain}}},
        {{"name", "Rig"}, {"children", {{{"name", "Anchor"}, {"position", {1, 0, 0}}}}}},
        {{"name", "General"}, {"components", {vcam}}}}}};
  LogCapture log;
  ASSERT_TRUE(data::LoadSceneFromJson(*scene, file, "scene.json"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FieldOfView(), 40);
  EXPECT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_EQ(camera->FarClipPlane(), 300);
  auto* brainComponent = camera->GetGameObject().GetComponent<CameraBrain>();
  ASSERT_NE(brainComponent, nullptr);
  EXPECT_EQ(brainComponent->BlendTime(), 1.5f);
  EXPECT_FALSE(brainComponent->Enabled());

  auto* general = scene->FindObjectOfType<VirtualCamera>();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->Priority(), 3);
  EXPECT_EQ(general->Follow(), &scene->Find("Rig/Anchor")->GetTransform());
  EXPECT_EQ(general->LookAt(), &scene->Find("Rig")->GetTransform());
  EXPECT_EQ(general->Damping(), 0.25f);

  // Saved back, the fields read as they were authored.
  const auto& registry = data::Registry::Global();
  EXPECT_EQ(data::SaveComponentFields(*registry.Find("VirtualCamera"), *general), vcamFields);
  EXPECT_EQ(data::SaveComponentFields(*registry.Find("CameraBrain"), *brainComponent), brainFields);
}

}  // namespace
