#pragma once
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Runs one engine callback; a throw ends that callback only and is logged at error level.
template <class F>
void Guarded(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception in a callback");
  }
}

}  // namespace engine
