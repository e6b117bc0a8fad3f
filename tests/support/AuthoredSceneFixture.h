#pragma once
// A scene fixture for tests that build objects from inline data files and reach them by path.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "tests/support/SceneFixture.h"

namespace testing_support {

class AuthoredSceneFixture : public SceneFixture {
 protected:
  ~AuthoredSceneFixture() override { scene.reset(); }

  // A template kept for the whole test, as the asset database keeps loaded files.
  const engine::Prefab* Template(const std::string& json) {
    templates.push_back(engine::data::TemplateFromText(json, "template.json"));
    return templates.back().get();
  }
  // The component of type T on the object at `path`; a test error when either is missing.
  template <class T>
  T& Get(const std::string& path) {
    engine::GameObject* object = scene->Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    T* component = object->GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
  }

  std::vector<std::unique_ptr<engine::data::Template>> templates;
};

}  // namespace testing_support
