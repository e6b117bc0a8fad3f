/*
 * Describes the authored values of the volumes, the rigid body and the layer asset to the data
 * registry. RegisterTypes hands over each component's and asset's Reflect function, and those of
 * the volumes begin with VolumeFields for the center and layer they share. Volume values that the
 * world copies into its records go through setters; the others are bound straight to their
 * members.
 */
#include "engine/physics/RegisterTypes.h"

#include <string>

#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {
namespace {

// What every kind of volume authors; whether it is on is the "enabled" of every component.
template <class C>
void VolumeFields(data::TypeBuilder<C>& b) {
  // SetCenter and SetLayerName refresh the record of a joined volume, which a plain write to the
  // member would leave stale.
  b.template Property<vec3>("center", &Collider::Center, &Collider::SetCenter,
                            {.help = "Middle of the volume, in its object's space."})
      .template Property<std::string>("layer", &Collider::LayerName, &Collider::SetLayerName,
                                      {.help = "A layer named in the scene's PhysicsLayers; empty for layer 0."});
}

}  // namespace

void SphereCollider::Reflect(data::TypeBuilder<SphereCollider>& b) {
  VolumeFields(b);
  // For a sphere on a crowd layer the step reads the radius from the world's record, not from the
  // collider.
  b.Property<float>("radius", &SphereCollider::Radius, &SphereCollider::SetRadius,
                    {.help = "Scaled by the largest axis of the object's scale."});
}

void BoxCollider::Reflect(data::TypeBuilder<BoxCollider>& b) {
  VolumeFields(b);
  // A plain field is enough here: the record holds no size, and each step asks WorldShape for the
  // box again.
  b.Field("size", &BoxCollider::_size, {.help = "Edge lengths along the object's axes, scaled with it."});
}

void CapsuleCollider::Reflect(data::TypeBuilder<CapsuleCollider>& b) {
  VolumeFields(b);
  // WorldShape clamps the direction as it reads it, so 5 lies along z.
  b.Field("radius", &CapsuleCollider::_radius)
      .Field("height", &CapsuleCollider::_height, {.help = "End to end, both caps included."})
      .Field("direction", &CapsuleCollider::_direction, {.help = "The axis it lies along: 0 x, 1 y, 2 z."});
}

void Rigidbody::Reflect(data::TypeBuilder<Rigidbody>& b) {
  b.Field("isKinematic", &Rigidbody::_isKinematic, {.help = "Moved only by its transform; still lets its volumes meet."})
      .Field("useGravity", &Rigidbody::_useGravity)
      .Field("velocity", &Rigidbody::_velocity, {.help = "World units per second."})
      .Field("angularVelocity", &Rigidbody::_angularVelocity, {.help = "Radians per second about the world axes."});
}

void PhysicsLayers::Reflect(data::TypeBuilder<PhysicsLayers>& b) {
  // Inserting a name renumbers the layers after it; volumes that name their layer follow when
  // SetLayers runs, those set by number do not.
  b.Field("names", &PhysicsLayers::_names, {.help = "The layers in number order, at most 32; the first is layer 0."})
      .Field("apart", &PhysicsLayers::_apart, {.help = "Pairs of layers whose volumes never meet; all others meet."});
}

void RegisterTypes(data::Registry& registry) {
  // LayerPair has no Reflect of its own, so a lambda describes the elements of the "apart" list.
  registry.Record<LayerPair>("LayerPair", [](data::TypeBuilder<LayerPair>& b) {
    b.Field("a", &LayerPair::a).Field("b", &LayerPair::b);
  });
  registry.Asset<PhysicsLayers>("PhysicsLayers", &PhysicsLayers::Reflect);
  registry.Component<SphereCollider>("SphereCollider", &SphereCollider::Reflect);
  registry.Component<BoxCollider>("BoxCollider", &BoxCollider::Reflect);
  registry.Component<CapsuleCollider>("CapsuleCollider", &CapsuleCollider::Reflect);
  registry.Component<Rigidbody>("Rigidbody", &Rigidbody::Reflect);
}

}  // namespace engine::physics
