#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "tests/engine/camera/Near.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::camera;
using camera_test::ExpectNear;

namespace {

class CameraTest : public testing_support::SceneFixture {
 protected:
  CameraTest() {
    Screen::Set(540, 960);
    GameObject& go = scene->CreateObject("Main Camera");
    go.GetTransform().SetPosition({1, 2, -10});
    go.GetTransform().SetEulerAngles({20, 30, 0});
    camera = &go.AddComponent<Camera>();
  }
  Camera* camera;
};

TEST_F(CameraTest, ScreenViewportAndWorldRoundTrip) {
  const vec3 eye = camera->GetTransform().Position(), forward = camera->GetTransform().Forward();
  // The viewport centre lies on the forward axis; the corners at the field of view's edge.
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 7}), eye + forward * 7.0f, 1e-4f, "centre");
  const vec3 top = camera->ViewportToWorldPoint({0.5f, 1, 1}) - eye;
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(top), forward))), 30, 1e-3f);
  EXPECT_EQ(Camera::ViewportToScreenPoint({0.25f, 0.5f, 3}), vec3(135, 480, 3));
  EXPECT_EQ(Camera::ScreenToViewportPoint({135, 480, 3}), vec3(0.25f, 0.5f, 3));

  for (vec3 world : {vec3(0, 0, 0), vec3(3, -1, 5), vec3(-4, 6, 20)}) {
    const vec3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f, "screen round trip");
    const vec3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(Camera::ScreenToViewportPoint(screen), viewport, 1e-4f, "screen to viewport");
    EXPECT_NEAR(viewport.z, glm::dot(world - eye, forward), 1e-4f);

    // The renderer's matrices put the same point at the same place of GL's clip space.
    const vec4 clip = camera->ProjectionMatrix(540.0f / 960.0f) * camera->ViewMatrix() * vec4(world, 1);
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
    EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f);
  }
  // The ray starts on the near plane and runs through the viewport point at every depth.
  const Ray ray = camera->ViewportPointToRay({0.2f, 0.7f, 0});
  EXPECT_NEAR(glm::dot(ray.origin - eye, forward), 0.3f, 1e-5f);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-6f);
  ExpectNear(ray.direction, glm::normalize(camera->ViewportToWorldPoint({0.2f, 0.7f, 9}) - eye), 1e-5f, "ray direction");
  ExpectNear(ray.origin, eye + ray.direction * glm::distance(ray.origin, eye), 1e-5f, "ray origin on the line");

  // The near plane maps to GL's -1 and the far plane to +1.
  const mat4 p = camera->ProjectionMatrix(1);
  const vec4 nearPoint = p * vec4(0, 0, 0.3f, 1), farPoint = p * vec4(0, 0, 1000, 1);
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-4f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraAndIsFoundAgain) {
  GameObject& other = scene->CreateObject("Other");
  Camera& second = other.AddComponent<Camera>();
  GameObject& overlay = scene->CreateObject("Overlay");
  overlay.AddComponent<Camera>().SetMain(false);
  EXPECT_EQ(Camera::Main(), camera);

  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  camera->SetEnabled(true);
  scene->Destroy(other);
  Frames(1);
  EXPECT_EQ(Camera::Main(), camera);

  // Each scene has its own: a newer scene's camera is main while it runs, and the older scene's
  // is again when it is gone.
  {
    Scene inner;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& own = inner.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &own);
  }
  EXPECT_EQ(Camera::Main(), camera);
  scene->Destroy(camera->GetGameObject());
  Frames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
