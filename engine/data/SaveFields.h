#pragma once
#include <nlohmann/json.hpp>

#include "engine/data/TypeInfo.h"

namespace engine::data {

// The authored fields of a live component as JSON, the inverse of loading them: a tool loads a
// file, changes values and writes them back. Object references become paths relative to
// `root` (the copy being saved), or paths from the scene's roots without one.
nlohmann::json SaveComponentFields(const TypeInfo& type, const Component& component,
                                   const Transform* root = nullptr);

}  // namespace engine::data
