#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Shapes.h"

namespace engine::physics {

class PhysicsWorld;

// Base of the contact volumes. A volume takes part in contact detection while it is enabled
// and its object is active; its world size follows the lossy scale of its transform.
class Collider : public Component {
 public:
  vec3 Center() const { return _center; }  // local to the transform
  void SetCenter(vec3 center) {
    _center = center;
    Rerecord();
  }
  int Layer() const { return _layer; }  // 0..31; any other value meets nothing
  // Sets the layer by number and forgets its name.
  void SetLayer(int layer) {
    _layer = layer;
    _layerName.clear();
    Rerecord();
  }
  // A layer of the scene's PhysicsLayers by name, as files author it; empty when set by number.
  // The world turns it into the number when the volume joins and whenever its layers change; a
  // name it does not know meets nothing.
  const std::string& LayerName() const { return _layerName; }
  void SetLayerName(std::string name);

  virtual Shape WorldShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The world keeps what its step reads of a joined volume beside its list: a setter tells it.
  void Rerecord();

  vec3 _center{0};
  int _layer = 0;
  std::string _layerName;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::uint64_t serial_ = 0;  // new at every join, so a volume enabled again is a new one
  size_t slot_ = 0;
};

}  // namespace engine::physics
