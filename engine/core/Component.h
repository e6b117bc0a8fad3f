#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a scene object. The hooks run with the engine's timing:
// Awake when the object first becomes active, OnEnable/OnDisable when the component becomes
// live or stops being live, Start before its first Update, Update and LateUpdate every frame,
// OnTriggerEnter when a contact volume starts to overlap one of this object's, OnDestroy when
// the object goes, OnApplicationQuit when the game quits.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const { return *transform_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Awake and Start have run and it is enabled on an active object: in the scene's frame. Read
  // from the component alone, so a system driving many of them touches nothing else.
  bool Running() const { return started_ && live_; }

  // While set, another system runs this component's frame work and the scene does not call its
  // Update: it leaves the frame's list and costs nothing per frame until it comes back, in its
  // old place. Start, LateUpdate and the enable and disable hooks run as always.
  void SetDrivenElsewhere(bool driven);
  bool DrivenElsewhere() const { return drivenElsewhere_; }

  // Runs the routine at once up to its first wait; it stops when this object is deactivated
  // or destroyed, or through the handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that leaves these as they are drops out of the frame's list for them after the
  // first call, so a frame never visits the many components that have nothing to do in it.
  virtual void Update() { idle_[0] = true; }
  virtual void LateUpdate() { idle_[1] = true; }
  virtual void OnTriggerEnter(Component& /*otherVolume*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, kept here so that reaching it is one read
  std::uint64_t liveOrder_ = 0;  // when it last became live: its place in the update lists
  int routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // Awake done, enabled, object active: in the frame's update lists
  bool drivenElsewhere_ = false;
  bool listed_[2] = {false, false};  // in the scene's Update and LateUpdate lists
  bool idle_[2] = {false, false};  // its class has no Update, no LateUpdate
};

}  // namespace engine
