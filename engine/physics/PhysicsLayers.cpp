/*
 * Turns layer names and the pairs kept apart into a symmetric bit matrix: Matrix starts with every
 * pair meeting, finds each name's index through LayerOf and clears the pair with SetMeet.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Errors.h"

namespace engine::physics {

void LayerMatrix::SetMeet(int a, int b, bool meet) {
  if (a < 0 || a >= Count || b < 0 || b >= Count)
    throw Error("Layer pair out of range: " + std::to_string(a) + ", " + std::to_string(b));
  // Both rows are written, so Meet answers the same in either order.
  auto set = [meet](std::uint32_t& row, int bit) {
    const std::uint32_t mask = std::uint32_t{1} << bit;
    row = meet ? (row | mask) : (row & ~mask);
  };
  set(rows_[static_cast<size_t>(a)], b);
  set(rows_[static_cast<size_t>(b)], a);
}

int PhysicsLayers::LayerOf(std::string_view name) const {
  // The first match wins: a later duplicate is never returned.
  for (size_t i = 0; i < _names.size(); ++i)
    if (_names[i] == name) return static_cast<int>(i);
  return -1;
}

LayerMatrix PhysicsLayers::Matrix() const {
  // Checked first, so every index LayerOf finds is one SetMeet accepts.
  if (_names.size() > static_cast<size_t>(LayerMatrix::Count))
    throw Error("At most " + std::to_string(LayerMatrix::Count) + " physics layers, got " +
                std::to_string(_names.size()));
  auto layer = [this](const std::string& name) {
    const int l = LayerOf(name);
    if (l < 0) throw Error("Unknown physics layer '" + name + "'");
    return l;
  };
  LayerMatrix m;
  for (const LayerPair& p : _apart) m.SetMeet(layer(p.a), layer(p.b), false);
  return m;
}

}  // namespace engine::physics
