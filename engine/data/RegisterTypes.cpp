/*
 * Registers nothing: the registry passed in is left unchanged.
 */
#include "engine/data/RegisterTypes.h"

namespace engine::data {

void RegisterTypes(Registry&) {}

}  // namespace engine::data
