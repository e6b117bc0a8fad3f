#pragma once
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
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; it stops when this object is deactivated
  // or destroyed, or through the handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Component& /*otherVolume*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // Awake done, enabled, object active: in the frame's update list
  int slot_ = -1;
  int routineCount_ = 0;
};

}  // namespace engine
