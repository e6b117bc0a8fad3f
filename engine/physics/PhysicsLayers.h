#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::physics {

// Which layers' volumes meet, as a bit per pair; a layer outside 0..31 meets nothing.
class LayerMatrix {
 public:
  static constexpr int Count = 32;
  LayerMatrix() { rows_.fill(~std::uint32_t{0}); }
  bool Meet(int a, int b) const {
    if (a < 0 || a >= Count || b < 0 || b >= Count) return false;
    return (rows_[static_cast<size_t>(a)] >> b) & 1u;
  }
  void SetMeet(int a, int b, bool meet);

 private:
  std::array<std::uint32_t, Count> rows_;
};

// Two layers named in a PhysicsLayers asset.
struct LayerPair {
  std::string a, b;
};

// A data asset: the names of the layers (the index is the layer) and the pairs of layers whose
// volumes never meet; every other pair meets. A scene file names the one its scene uses in its
// "physicsLayers" setting.
class PhysicsLayers : public data::Asset {
 public:
  static void Reflect(data::TypeBuilder<PhysicsLayers>& b);

  PhysicsLayers() = default;
  PhysicsLayers(std::vector<std::string> names, std::vector<LayerPair> apart)
      : _names(std::move(names)), _apart(std::move(apart)) {}

  // -1 for a name that is not a layer.
  int LayerOf(std::string_view name) const;
  // Throws engine::Error for a pair naming an unknown layer or more than 32 layers.
  LayerMatrix Matrix() const;

 private:
  std::vector<std::string> _names;
  std::vector<LayerPair> _apart;
};

}  // namespace engine::physics
