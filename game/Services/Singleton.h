#pragma once
#include <string>

#include "Tools/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Services {

// A component that exists once per scene, found lazily the first time it is asked for and
// found again once the remembered one has been destroyed.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (!_instance) FindInstance();
    return *_instance.Get();
  }

 private:
  static void FindInstance() {
    engine::Scene* scene = engine::Scene::Current();
    const std::string name = Tools::TypeFullName<T>();
    auto all = scene ? scene->FindObjectsOfType<T>() : std::vector<T*>{};
    if (all.size() > 1) engine::Log::Error("В сцене найдено несколько синглтонов.");
    if (all.empty()) throw engine::Error("В сцене не найдено синглтона " + name);
    engine::Log::Info("Set component " + name + " in " + all.front()->GetGameObject().Name() +
                      " GameObject as " + name + " Singleton.");
    _instance = all.front();
  }

  static inline engine::Ref<T> _instance;
};

}  // namespace Services
