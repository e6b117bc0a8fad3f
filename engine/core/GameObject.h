#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, an active flag, a placement and an ordered list of owned components.
// Objects are created and destroyed through their Scene.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Deactivating runs OnDisable and stops the routines of the subtree's components;
  // activating runs Awake (first time) and OnEnable.
  void SetActive(bool active);
  bool IsPendingDestroy() const { return pendingDestroy_; }
  // This object or one above it goes at the end of this frame.
  bool IsPendingDestroyInHierarchy() const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
      if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.Children())
      child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene& scene, std::string name, bool dormant);
  void RefreshActiveInHierarchy();

  // What a frame reads of every object (its scene, whether it is active) comes first, right
  // before the transform's links and placement, so the hot parts of an object sit together.
  Scene* scene_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dormant_;  // being built from a template: no lifecycle calls yet
  bool pendingDestroy_ = false;
  std::uint32_t treeOrder_ = 0;  // see Scene::TreeOrder
  size_t storageIndex_ = 0;
  Transform transform_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
