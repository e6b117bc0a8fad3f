#pragma once
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Something a Scene can make copies of: a template loaded from data, or a test's builder.
// Build makes a dormant object tree (no lifecycle calls yet); the scene then wakes it.
class Prefab {
 public:
  virtual ~Prefab() = default;
  virtual const std::string& Name() const = 0;
  virtual GameObject* Build(Scene& scene, Transform* parent) const = 0;
};

}  // namespace engine
