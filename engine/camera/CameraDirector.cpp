/*
 * Keeps plain pointers to the virtual cameras that have joined, and updates them from a phase hook
 * held from construction to destruction. A camera must leave before it dies. Live scans afresh at
 * each call.
 */
#include "engine/camera/CameraDirector.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::camera {

CameraDirector::CameraDirector(Scene& scene)
    : scene_(scene), hook_(scene.AddPhaseHook(FramePhase::Camera, [this] { Step(Time::DeltaTime()); })) {}

CameraDirector::~CameraDirector() { scene_.RemovePhaseHook(hook_); }

void CameraDirector::Join(VirtualCamera& camera) { cameras_.push_back(&camera); }

void CameraDirector::Leave(VirtualCamera& camera) { std::erase(cameras_, &camera); }

VirtualCamera* CameraDirector::Live() const {
  VirtualCamera* best = nullptr;
  // Of two cameras at priority 10 with recencies 4 and 7, the second wins.
  for (VirtualCamera* c : cameras_)
    if (!best || c->Priority() > best->Priority() ||
        (c->Priority() == best->Priority() && c->Recency() > best->Recency()))
      best = c;
  return best;
}

void CameraDirector::Step(float dt) {
  for (VirtualCamera* c : cameras_) Guarded([&] { c->UpdateState(dt); });
}

}  // namespace engine::camera
