/*
 * Keeps the active flag of objects and the enabled flag of components, and hands the resulting
 * lifecycle work to the Scene. An object counts as active when its own flag is set and its parent,
 * if it has one, is active. SetActive and SetEnabled store the new flag before they call on, so
 * code the scene runs in response reads the new value.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

// The transform shares this object's life state, so handles to either go dead together.
GameObject::GameObject(Scene& scene, std::string name, bool dormant)
    : scene_(&scene), dormant_(dormant), transform_(*this, Life()), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first: their destructors may still look at their object.
  components_.clear();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->transform_ = &transform_;
  components_.push_back(std::move(component));
  Component& c = *components_.back();
  scene_->ComponentAdded(c);
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  if (dormant_) return;
  const Transform* parent = transform_.Parent();
  // Reads the parent's stored result, so a parent must be up to date before its children are
  // refreshed. An own flag of true under an inactive parent gives false.
  const bool now = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  if (now)
    scene_->Activate(*this);
  else
    scene_->Deactivate(*this);
}

bool GameObject::IsPendingDestroyInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (t->GetGameObject().pendingDestroy_) return true;
  return false;
}

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& scene = owner_->GetScene();
  // A component that is not yet awoken, or sits on an inactive or dormant object, only has its
  // flag stored.
  if (enabled && awoken_ && owner_->ActiveInHierarchy() && !owner_->dormant_)
    scene.MakeLive(*this);
  else if (!enabled && live_)
    scene.MakeNotLive(*this);
}

void Component::SetDrivenElsewhere(bool driven) {
  if (drivenElsewhere_ == driven) return;
  drivenElsewhere_ = driven;
  Scene& scene = owner_->GetScene();
  // List 0 is the Update list; a component that is not live, or whose class has no Update, is not
  // put back on it.
  if (driven)
    scene.DropFromList(*this, 0);
  else if (live_ && !idle_[0])
    scene.ListAgain(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return owner_->GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { owner_->GetScene().Routines().StopAll(*this); }

}  // namespace engine
