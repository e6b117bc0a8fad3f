#pragma once
#include <string>

#include "engine/data/TypeInfo.h"

namespace engine::data {

// The authored fields of a live component as compact JSON text, the inverse of loading them: a
// tool loads a file, changes values and writes them back. Object references become paths
// relative to `root` (the copy being saved), or paths from the scene's roots without one.
std::string SaveComponentText(const TypeInfo& type, const Component& component, const Transform* root = nullptr);
// One field of an object of the field's type, the same way.
std::string SaveFieldText(const FieldInfo& field, const void* self, const SaveContext& ctx = {});

}  // namespace engine::data
