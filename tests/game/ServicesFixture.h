#pragma once
// A scene with the interface and services types registered and the shipped assets folder as
// the root, so tests build the very templates the game uses.
#include <stdexcept>
#include <string>

#include "tests/support/ShippedAssets.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/ui/RegisterTypes.h"
#include "tests/support/SceneFixture.h"

namespace game {
void RegisterServicesTypes(engine::data::Registry& registry);
}

namespace testing_support {

class ServicesFixture : public SceneFixture {
 protected:
  ServicesFixture() {
    engine::ui::RegisterTypes(engine::data::Registry::Global());
    game::RegisterServicesTypes(engine::data::Registry::Global());
    testing_support::UseShippedAssets();
  }

  engine::GameObject& Spawn(const std::string& path, engine::Transform* parent = nullptr) {
    const engine::data::Template* t = engine::data::Assets::LoadTemplate(path);
    engine::GameObject* copy = t ? scene->Instantiate(*t, parent) : nullptr;
    if (!copy) throw std::runtime_error("cannot build " + path);
    return *copy;
  }

  template <class T>
  T& On(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.GetTransform().Find(path);
    T* c = t ? t->GetGameObject().GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("nothing at " + path);
    return *c;
  }
};

}  // namespace testing_support
