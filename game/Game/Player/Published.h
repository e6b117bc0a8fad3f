#pragma once
#include <string>

#include "engine/core/Errors.h"

namespace Game::Player {

// A published single instance (LevelManager.Default, GameData.Default, SoundHolder.Default), or
// the error that ends the current callback when it has not been published.
template <class T>
T& Published(T* instance, const char* name) {
  if (!instance) throw engine::Error(std::string(name) + " is not published.");
  return *instance;
}

}  // namespace Game::Player
