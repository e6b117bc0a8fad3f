#pragma once
#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"

namespace engine::visual {

// The mesh of a shape made from its description alone (see MeshShapes); empty for a shape made
// along a track or one nobody added.
MeshData BuildShape(const MeshDescription& description);

// The engine's own shapes. Every shape sits around its object's origin in the object's axes (x
// right, y up, z forward). Sizes below zero count as zero and the segments are kept within the
// description's limits.
MeshData BuildBox(const MeshDescription& description);       // `size` extents, centred
MeshData BuildSphere(const MeshDescription& description);    // `radius`, centred
MeshData BuildCapsule(const MeshDescription& description);   // `radius`, `height` from end to end along y
MeshData BuildCylinder(const MeshDescription& description);  // `radius`, `height` along y, centred
MeshData BuildPlane(const MeshDescription& description);     // `size.x` by `size.z` in the x-z plane, facing up
// `size.x` by `size.y` in the x-y plane, facing -z (towards a camera behind it)
MeshData BuildQuad(const MeshDescription& description);
// A hoop in the x-y plane: `radius` outside, `innerRadius` inside, `size.z` deep
MeshData BuildRing(const MeshDescription& description);

}  // namespace engine::visual
