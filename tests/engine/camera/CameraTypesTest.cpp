/*
 * Loads a small JSON scene into the fixture's scene and checks that the camera components hold the
 * values written in it, then turns two of those components back into JSON text. The fixture
 * registers the camera types first, because the scene text names components by type string. After
 * the load the components are reached from the scene itself: through the main camera, by type, or
 * by object path.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"
#include "engine/data/SceneFile.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::camera;

namespace {

class CameraTypesTest : public testing_support::SceneFixture {
 protected:
  CameraTypesTest() { RegisterTypes(data::Registry::Global()); }
};

TEST_F(CameraTypesTest, ASceneFileSetsEveryAuthoredField) {
  // Created before the load so that errors logged while reading are counted; the check after the
  // load prints the first captured line.
  LogCapture log;
  ASSERT_TRUE(data::LoadSceneFromText(*scene, R"({"objects": [
      {"name": "Main Camera", "components": [
        {"type": "Camera", "fieldOfView": 40, "nearClip": 0.5, "farClip": 300},
        {"type": "CameraBrain", "enabled": false, "blendTime": 1.5}]},
      {"name": "Rig", "children": [{"name": "Anchor", "position": [1, 0, 0]}]},
      {"name": "General", "components": [{"type": "VirtualCamera", "priority": 3, "follow": "Rig/Anchor",
        "lookAt": "Rig", "followOffset": [0, 2, -5], "lookAtOffset": [0, 1, 0], "damping": 0.25}]}]})",
                                      "scene.json"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // Exact comparison works here because 40, 0.5, 300, 1.5 and 0.25 all have exact float values.
  EXPECT_EQ(camera->FieldOfView(), 40);
  EXPECT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_EQ(camera->FarClipPlane(), 300);
  auto* brainComponent = camera->GetGameObject().GetComponent<CameraBrain>();
  ASSERT_NE(brainComponent, nullptr);
  EXPECT_EQ(brainComponent->BlendTime(), 1.5f);
  // A component authored as disabled is still created and still found by GetComponent.
  EXPECT_FALSE(brainComponent->Enabled());

  auto* general = scene->FindObjectOfType<VirtualCamera>();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->Priority(), 3);
  // Pointers are compared, so the path must have resolved to this very Transform and not to one
  // with an equal placement.
  EXPECT_EQ(general->Follow(), &scene->Find("Rig/Anchor")->GetTransform());
  EXPECT_EQ(general->LookAt(), &scene->Find("Rig")->GetTransform());
  EXPECT_EQ(general->Damping(), 0.25f);

  // Saved back, the fields read as they were authored.
  const auto& registry = data::Registry::Global();
  // The keys come out in alphabetical order whatever order the scene had, and whole numbers in
  // offsets gain a decimal: 2 is written as 2.0.
  EXPECT_EQ(data::SaveComponentText(*registry.Find("VirtualCamera"), *general),
            R"({"damping":0.25,"follow":"Rig/Anchor","followOffset":[0.0,2.0,-5.0],"lookAt":"Rig",)"
            R"("lookAtOffset":[0.0,1.0,0.0],"priority":3})");
  EXPECT_EQ(data::SaveComponentText(*registry.Find("CameraBrain"), *brainComponent), R"({"blendTime":1.5})");
}

}  // namespace
