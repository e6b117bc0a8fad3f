#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace Game::LevelFinish {

// The first T on the object or below it. Objects not yet switched on count too: a level's
// parts look for theirs while the level is still being copied. An object without one is an
// authoring fault, reported by an error that ends the current callback.
template <class T>
T& FirstBelow(const engine::GameObject& object) {
  if (T* found = object.GetComponentInChildren<T>(true)) return *found;
  throw engine::Error("No " + std::string(typeid(T).name()) + " on " + object.GetTransform().Path() +
                      " or below it.");
}

}  // namespace Game::LevelFinish
