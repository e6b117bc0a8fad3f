/*
 * Linear lookups over a type's fields and enum entries, where the first match in list order wins
 * and a miss gives null or nullopt instead of a reported fault.
 */
#include "engine/data/TypeInfo.h"

namespace engine::data {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

std::optional<int> TypeInfo::EnumValue(std::string_view valueName) const {
  for (auto& [n, v] : enumValues)
    if (n == valueName) return v;
  return std::nullopt;
}

const std::string* TypeInfo::EnumName(int value) const {
  for (auto& [n, v] : enumValues)
    if (v == value) return &n;
  return nullptr;
}

}  // namespace engine::data
